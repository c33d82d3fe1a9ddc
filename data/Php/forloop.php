<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$rows = 10;
$colours = ['red', 'green', 'blue'];
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>For loop</title>
</head>
<body>
    <h1>For loop</h1>

    <table>
        <caption>Squares and cubes</caption>
        <tr><th scope="col">n</th><th scope="col">n²</th><th scope="col">n³</th></tr>
<?php for ($n = 1; $n <= $rows; $n++): ?>
        <tr><td><?= $n ?></td><td><?= $n ** 2 ?></td><td><?= $n ** 3 ?></td></tr>
<?php endfor; ?>
    </table>

    <p>Counting down:
<?php for ($i = 5; $i > 0; $i--): ?>
        <?= $i ?>...
<?php endfor; ?>
        lift-off!</p>

    <!-- foreach is the simpler loop over an array's items -->
    <ul>
<?php foreach ($colours as $index => $colour): ?>
        <li><?= $index + 1 ?>. <?= h($colour) ?></li>
<?php endforeach; ?>
    </ul>
</body>
</html>
