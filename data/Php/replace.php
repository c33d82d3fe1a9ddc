<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$text = 'I like cats. Cats like milk.';

// str_replace() replaces every occurrence, with letter case significant; str_ireplace() ignores it.
$exact = str_replace('cats', 'dogs', $text);
$anyCase = str_ireplace('cats', 'dogs', $text);

// Several replacements at once: strtr() never replaces a text it has already put in.
$swapped = strtr($text, ['cats' => 'dogs', 'Cats' => 'Dogs', 'milk' => 'water']);

// Patterns: collapse runs of blanks, and mask all but the last four digits.
$spaced = preg_replace('/\s+/', ' ', "too    many \t blanks");
$card = preg_replace('/\d(?=\d{4})/', '*', '4111111111111111');

// Count how many replacements were made.
str_replace('like', 'love', $text, $count);
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Replace</title>
</head>
<body>
    <h1>Replace</h1>
    <dl>
        <dt>Original</dt><dd><?= h($text) ?></dd>
        <dt>str_replace</dt><dd><?= h($exact) ?></dd>
        <dt>str_ireplace</dt><dd><?= h($anyCase) ?></dd>
        <dt>strtr</dt><dd><?= h($swapped) ?></dd>
        <dt>preg_replace</dt><dd><?= h($spaced) ?></dd>
        <dt>Masked card number</dt><dd><?= h($card) ?></dd>
    </dl>
    <p>"like" occurs <?= $count ?> times.</p>
</body>
</html>
