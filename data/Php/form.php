<?php
declare(strict_types=1);

// A form that sends its answers back to this page, checks them and shows what was entered.
// Whatever a visitor typed is escaped before it is written into the page.
function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function field(string $name): string
{
    $value = $_POST[$name] ?? '';
    return is_string($value) ? trim($value) : '';
}

$colours = ['red' => 'Red', 'green' => 'Green', 'blue' => 'Blue'];

$name = field('name');
$age = field('age');
$colour = field('colour');
$errors = [];
$submitted = ($_SERVER['REQUEST_METHOD'] ?? 'GET') === 'POST';

if ($submitted) {
    if ($name === '') {
        $errors['name'] = 'Please enter your name.';
    }
    if (filter_var($age, FILTER_VALIDATE_INT, ['options' => ['min_range' => 1, 'max_range' => 130]]) === false) {
        $errors['age'] = 'Please enter your age as a whole number.';
    }
    if (!array_key_exists($colour, $colours)) {
        $errors['colour'] = 'Please choose a colour.';
    }
}
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Form</title>
</head>
<body>
    <h1>Form</h1>
<?php if ($submitted && !$errors): ?>
    <p role="status">Hello <?= h($name) ?>, you are <?= (int) $age ?> and you like
        <?= h($colours[$colour]) ?>.</p>
<?php endif; ?>
    <form method="post" action="">
        <p>
            <label for="name">Name</label><br>
            <input type="text" id="name" name="name" required value="<?= h($name) ?>"
                   <?= isset($errors['name']) ? 'aria-invalid="true" aria-describedby="name-error"' : '' ?>>
<?php if (isset($errors['name'])): ?>
            <span id="name-error"><?= h($errors['name']) ?></span>
<?php endif; ?>
        </p>
        <p>
            <label for="age">Age</label><br>
            <input type="number" id="age" name="age" min="1" max="130" required value="<?= h($age) ?>"
                   <?= isset($errors['age']) ? 'aria-invalid="true" aria-describedby="age-error"' : '' ?>>
<?php if (isset($errors['age'])): ?>
            <span id="age-error"><?= h($errors['age']) ?></span>
<?php endif; ?>
        </p>
        <fieldset>
            <legend>Favourite colour</legend>
<?php foreach ($colours as $value => $label): ?>
            <label>
                <input type="radio" name="colour" value="<?= h($value) ?>"
                       <?= $colour === $value ? 'checked' : '' ?>> <?= h($label) ?>
            </label>
<?php endforeach; ?>
<?php if (isset($errors['colour'])): ?>
            <p><?= h($errors['colour']) ?></p>
<?php endif; ?>
        </fieldset>
        <p><button type="submit">Send</button></p>
    </form>
</body>
</html>
