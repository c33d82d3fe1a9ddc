<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// Name the time zone instead of relying on the server's setting.
$zone = new DateTimeZone('Europe/London');
$today = new DateTimeImmutable('today', $zone);
$now = new DateTimeImmutable('now', $zone);

$newYear = $today->modify('first day of January next year');
$daysLeft = $today->diff($newYear)->days;
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Date</title>
</head>
<body>
    <h1>Date</h1>
    <p>Today is
        <time datetime="<?= h($today->format('Y-m-d')) ?>"><?= h($today->format('l, j F Y')) ?></time>.
    </p>
    <p>ISO 8601: <?= h($now->format(DateTimeInterface::ATOM)) ?></p>
    <p>Week <?= h($today->format('W')) ?>, day <?= (int) $today->format('z') + 1 ?> of the year.</p>
    <p><?= $daysLeft ?> days until <?= h($newYear->format('j F Y')) ?>.</p>
</body>
</html>
