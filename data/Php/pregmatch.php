<?php
declare(strict_types=1);

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// preg_match() finds the first match and its groups.
$date = '2024-03-15';
$isDate = preg_match('/^(\d{4})-(\d{2})-(\d{2})$/', $date, $parts) === 1
    && checkdate((int) $parts[2], (int) $parts[3], (int) $parts[1]);

// preg_match_all() finds every match.
$text = 'Call 555-0100 or 555-0199, or write to info@example.com.';
preg_match_all('/\b\d{3}-\d{4}\b/', $text, $phones);

// Named groups make a pattern easier to read.
$found = preg_match('/(?<user>[\w.+-]+)@(?<domain>[\w.-]+\.\w+)/', $text, $mail) === 1;

// Test a whole value, anchored with ^ and $, before you trust it.
$postcodes = ['SW1A 1AA', 'not a code', 'M1 1AE'];
$postcodePattern = '/^[A-Z]{1,2}\d[A-Z\d]? ?\d[A-Z]{2}$/i';
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Pattern matching</title>
</head>
<body>
    <h1>Pattern matching</h1>
    <p><?= h($date) ?> <?= $isDate ? 'is' : 'is not' ?> a valid date
        <?= $isDate ? '(year ' . h($parts[1]) . ')' : '' ?>.</p>
    <p>Phone numbers found: <?= h(implode(', ', $phones[0])) ?></p>
<?php if ($found): ?>
    <p>E-mail user "<?= h($mail['user']) ?>" at domain "<?= h($mail['domain']) ?>".</p>
<?php endif; ?>
    <ul>
<?php foreach ($postcodes as $code): ?>
        <li><?= h($code) ?>: <?= preg_match($postcodePattern, $code) === 1 ? 'valid' : 'invalid' ?></li>
<?php endforeach; ?>
    </ul>
</body>
</html>
