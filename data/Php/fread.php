<?php
declare(strict_types=1);

// Reads a text file beside this script line by line. The file name is fixed here: never build a
// path from what a visitor sends, or they could read any file of the server.
function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$file = __DIR__ . '/news.txt';
$lines = [];
$error = '';

if (!is_readable($file)) {
    $error = 'Create a file news.txt beside this script to see its lines here.';
} else {
    $handle = fopen($file, 'r');
    if ($handle === false) {
        $error = 'The file cannot be opened.';
    } else {
        while (($line = fgets($handle)) !== false) {
            $line = rtrim($line, "\r\n");
            if ($line !== '') {
                $lines[] = $line;
            }
        }
        fclose($handle);
    }
}
// For a small file, file_get_contents($file) reads it in one call.
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Open and read a file</title>
</head>
<body>
    <h1>News</h1>
<?php if ($error !== ''): ?>
    <p><?= h($error) ?></p>
<?php else: ?>
    <ul>
<?php foreach ($lines as $line): ?>
        <li><?= h($line) ?></li>
<?php endforeach; ?>
    </ul>
<?php endif; ?>
</body>
</html>
