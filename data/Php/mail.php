<?php
declare(strict_types=1);

// A contact form that sends its message by e-mail.
// The recipient is fixed here and never taken from the form. Every value is checked before it is
// used: the visitor's address must be valid, and nothing that goes into a mail header may hold a
// line break, so the form cannot be abused to send mail to others.
const RECIPIENT = 'webmaster@example.com';
const SUBJECT_PREFIX = '[Contact form] ';

session_start();

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function field(string $name): string
{
    $value = $_POST[$name] ?? '';
    return is_string($value) ? trim($value) : '';
}

function singleLine(string $text): bool
{
    return !preg_match('/[\r\n]/', $text);
}

if (empty($_SESSION['token'])) {
    $_SESSION['token'] = bin2hex(random_bytes(32));
}

$name = field('name');
$email = field('email');
$subject = field('subject');
$message = field('message');
$errors = [];
$sent = false;

if (($_SERVER['REQUEST_METHOD'] ?? 'GET') === 'POST') {
    if (!hash_equals($_SESSION['token'], field('token'))) {
        $errors[] = 'The form has expired. Please send it again.';
    }
    if ($name === '' || !singleLine($name) || strlen($name) > 100) {
        $errors[] = 'Please enter your name (one line, at most 100 characters).';
    }
    if (filter_var($email, FILTER_VALIDATE_EMAIL) === false || !singleLine($email)) {
        $errors[] = 'Please enter a valid e-mail address.';
    }
    if ($subject === '' || !singleLine($subject) || strlen($subject) > 150) {
        $errors[] = 'Please enter a subject (one line, at most 150 characters).';
    }
    if ($message === '' || strlen($message) > 5000) {
        $errors[] = 'Please enter a message of at most 5000 characters.';
    }

    if (!$errors) {
        $headers = [
            'From' => RECIPIENT,
            'Reply-To' => $email,
            'Content-Type' => 'text/plain; charset=UTF-8',
        ];
        $body = "From: $name <$email>\r\n\r\n" . str_replace(["\r\n", "\r"], "\n", $message);
        $encodedSubject = '=?UTF-8?B?' . base64_encode(SUBJECT_PREFIX . $subject) . '?=';
        $sent = mail(RECIPIENT, $encodedSubject, $body, $headers);
        if ($sent) {
            $name = $email = $subject = $message = '';
        } else {
            $errors[] = 'The message could not be sent. Please try again later.';
        }
    }
}
?>
<!DOCTYPE html>
<html lang="en">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Contact</title>
</head>
<body>
    <h1>Contact</h1>
<?php if ($sent): ?>
    <p role="status">Thank you, your message has been sent.</p>
<?php endif; ?>
<?php if ($errors): ?>
    <ul role="alert">
<?php foreach ($errors as $error): ?>
        <li><?= h($error) ?></li>
<?php endforeach; ?>
    </ul>
<?php endif; ?>
    <form method="post" action="">
        <input type="hidden" name="token" value="<?= h($_SESSION['token']) ?>">
        <p>
            <label for="name">Name</label><br>
            <input type="text" id="name" name="name" maxlength="100" required
                   autocomplete="name" value="<?= h($name) ?>">
        </p>
        <p>
            <label for="email">E-mail</label><br>
            <input type="email" id="email" name="email" required
                   autocomplete="email" value="<?= h($email) ?>">
        </p>
        <p>
            <label for="subject">Subject</label><br>
            <input type="text" id="subject" name="subject" maxlength="150" required
                   value="<?= h($subject) ?>">
        </p>
        <p>
            <label for="message">Message</label><br>
            <textarea id="message" name="message" rows="8" cols="50" maxlength="5000"
                      required><?= h($message) ?></textarea>
        </p>
        <p><button type="submit">Send</button></p>
    </form>
</body>
</html>
