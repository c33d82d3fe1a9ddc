<?php
declare(strict_types=1);

// Escape every value that reaches the page.
function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$title = 'Untitled page';
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title><?= h($title) ?></title>
</head>
<body>
    <h1><?= h($title) ?></h1>

</body>
</html>
