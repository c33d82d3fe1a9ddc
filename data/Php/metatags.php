<?php
declare(strict_types=1);

// The page's meta tags come from one array, so every page of a site can fill them from its own
// data. Values are escaped: a quote in a description cannot break the tag.
function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$page = [
    'title' => 'Fresh bread & cakes',
    'description' => 'Our bakery on the "High Street": bread, cakes and coffee every morning.',
    'keywords' => ['bakery', 'bread', 'cakes', 'coffee'],
    'author' => 'The Corner Bakery',
    'robots' => 'index, follow',
];
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title><?= h($page['title']) ?></title>
    <meta name="description" content="<?= h($page['description']) ?>">
    <meta name="keywords" content="<?= h(implode(', ', $page['keywords'])) ?>">
    <meta name="author" content="<?= h($page['author']) ?>">
    <meta name="robots" content="<?= h($page['robots']) ?>">
    <meta property="og:title" content="<?= h($page['title']) ?>">
    <meta property="og:description" content="<?= h($page['description']) ?>">
</head>
<body>
    <h1><?= h($page['title']) ?></h1>
    <p><?= h($page['description']) ?></p>
</body>
</html>
