<?php
declare(strict_types=1);

// A page counter kept in a text file beside this script. The web server needs the right to
// write it. The file is locked while it is read and written, so two visitors arriving at the
// same moment cannot lose a count.
function nextVisit(string $file): ?int
{
    $handle = @fopen($file, 'c+');
    if ($handle === false) {
        return null;
    }
    try {
        if (!flock($handle, LOCK_EX)) {
            return null;
        }
        $count = (int) stream_get_contents($handle) + 1;
        ftruncate($handle, 0);
        rewind($handle);
        fwrite($handle, (string) $count);
        fflush($handle);
        flock($handle, LOCK_UN);
        return $count;
    } finally {
        fclose($handle);
    }
}

$visits = nextVisit(__DIR__ . '/counter.txt');
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Counter</title>
</head>
<body>
    <h1>Counter</h1>
<?php if ($visits === null): ?>
    <p>The counter file cannot be written.</p>
<?php else: ?>
    <p>This page has been visited <?= $visits ?> <?= $visits === 1 ? 'time' : 'times' ?>.</p>
<?php endif; ?>
</body>
</html>
