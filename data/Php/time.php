<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$started = hrtime(true);

$zone = new DateTimeZone('Europe/London');
$now = new DateTimeImmutable('now', $zone);
$hour = (int) $now->format('G');

$greeting = match (true) {
    $hour < 12 => 'Good morning',
    $hour < 18 => 'Good afternoon',
    default => 'Good evening',
};

$timestamp = time(); // seconds since 1 January 1970 UTC
$elapsedMs = (hrtime(true) - $started) / 1e6;
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Time</title>
</head>
<body>
    <h1><?= h($greeting) ?></h1>
    <p>It is <time datetime="<?= h($now->format('H:i')) ?>"><?= h($now->format('H:i:s')) ?></time>
        in <?= h($zone->getName()) ?>.</p>
    <p>Unix timestamp: <?= $timestamp ?></p>
    <p>In an hour and a half: <?= h($now->add(new DateInterval('PT1H30M'))->format('H:i')) ?></p>
    <p>This page was prepared in <?= h(number_format($elapsedMs, 3)) ?> ms.</p>
</body>
</html>
