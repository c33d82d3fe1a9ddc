<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// strlen() counts bytes; a letter such as "é" takes two bytes in UTF-8.
// Count characters with mb_strlen() where the mbstring extension is installed.
function characters(string $text): int
{
    return function_exists('mb_strlen') ? mb_strlen($text, 'UTF-8') : preg_match_all('/./su', $text);
}

$text = 'Crème brûlée';
$words = str_word_count('The quick brown fox jumps over the lazy dog');
// Shortens a text to at most $limit characters without cutting a character in two.
function shorten(string $text, int $limit): string
{
    if (characters($text) <= $limit) {
        return $text;
    }
    preg_match('/^.{0,' . $limit . '}/su', $text, $start);
    return rtrim($start[0]) . '…';
}

$limit = 20;
$intro = 'Short texts are easier to read on small screens.';
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Length</title>
</head>
<body>
    <h1>Length</h1>
    <p>"<?= h($text) ?>" has <?= characters($text) ?> characters in <?= strlen($text) ?> bytes.</p>
    <p>The sentence about the fox has <?= $words ?> words.</p>
    <p>Shortened to <?= $limit ?> characters: <?= h(shorten($intro, $limit)) ?></p>
    <p>Is the name field empty? <?= trim('   ') === '' ? 'yes' : 'no' ?></p>
</body>
</html>
