<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$a = 17;
$b = 5;
$price = 19.99;
$quantity = 3;
$vatRate = 0.20;

$net = $price * $quantity;
$total = round($net * (1 + $vatRate), 2);
$dice = random_int(1, 6); // a secure random number
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Math</title>
</head>
<body>
    <h1>Math</h1>
    <ul>
        <li><?= "$a + $b = " . ($a + $b) ?></li>
        <li><?= "$a - $b = " . ($a - $b) ?></li>
        <li><?= "$a × $b = " . ($a * $b) ?></li>
        <li><?= "$a ÷ $b = " . ($a / $b) ?></li>
        <li><?= "$a divided by $b is " . intdiv($a, $b) . ' remainder ' . ($a % $b) ?></li>
        <li><?= "$b to the power of 3 = " . ($b ** 3) ?></li>
        <li>Square root of 2: <?= h(number_format(sqrt(2), 4)) ?></li>
        <li>π to five places: <?= h(number_format(M_PI, 5)) ?></li>
        <li>Largest of 3, 9 and 4: <?= max(3, 9, 4) ?></li>
    </ul>
    <p><?= $quantity ?> items at <?= h(number_format($price, 2)) ?> cost
        <?= h(number_format($total, 2)) ?> with <?= $vatRate * 100 ?>% VAT.</p>
    <p>You rolled a <?= $dice ?>.</p>
</body>
</html>
