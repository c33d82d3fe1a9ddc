<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// A variable starts with $ and takes the type of the value it holds.
$name = 'Ada';           // string
$age = 36;               // int
$height = 1.65;          // float
$member = true;          // bool
$languages = ['PHP', 'HTML', 'CSS']; // array
$nickname = null;        // null: no value

const SITE = 'My site';  // a constant cannot change

// Double quotes put variables into a string; single quotes keep the text as it is.
$greeting = "Hello $name, welcome to " . SITE . '.';

// ?? gives a default when a value is missing, as for a query parameter never sent.
$page = $_GET['page'] ?? 'home';
$shownName = $nickname ?? $name;

$values = compact('name', 'age', 'height', 'member', 'languages', 'nickname');
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Variables</title>
</head>
<body>
    <h1>Variables</h1>
    <p><?= h($greeting) ?></p>
    <p>Shown name: <?= h($shownName) ?>; page: <?= h(is_string($page) ? $page : 'home') ?></p>
    <table>
        <tr><th scope="col">Variable</th><th scope="col">Type</th><th scope="col">Value</th></tr>
<?php foreach ($values as $variable => $value): ?>
        <tr>
            <td>$<?= h($variable) ?></td>
            <td><?= h(get_debug_type($value)) ?></td>
            <td><?= h(var_export($value, true)) ?></td>
        </tr>
<?php endforeach; ?>
    </table>
</body>
</html>
