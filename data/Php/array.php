<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// An indexed array: keys 0, 1, 2, ...
$fruits = ['banana', 'apple', 'cherry'];
$fruits[] = 'date';            // append
sort($fruits);                 // alphabetical order, keys renumbered

// An associative array: your own keys.
$prices = [
    'banana' => 0.25,
    'apple'  => 0.40,
    'cherry' => 3.10,
    'date'   => 5.00,
];

$cheap = array_filter($prices, fn (float $price): bool => $price < 1.0);
$labels = array_map(fn (string $name): string => ucfirst($name), array_keys($cheap));
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Arrays</title>
</head>
<body>
    <h1>Arrays</h1>

    <p><?= count($fruits) ?> fruits: <?= h(implode(', ', $fruits)) ?></p>

    <table>
        <caption>Prices</caption>
        <tr><th scope="col">Fruit</th><th scope="col">Price</th></tr>
<?php foreach ($prices as $fruit => $price): ?>
        <tr><td><?= h($fruit) ?></td><td><?= h(number_format($price, 2)) ?></td></tr>
<?php endforeach; ?>
    </table>

    <p>Under 1.00: <?= h(implode(', ', $labels)) ?></p>
    <p>Is there a cherry? <?= in_array('cherry', $fruits, true) ? 'yes' : 'no' ?></p>
</body>
</html>
