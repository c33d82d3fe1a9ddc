<?php
declare(strict_types=1);

// Shows how PHP is set up on this server: version, extensions, settings and paths.
// That is useful to an attacker too, so the page answers only on this machine.
// Check what you need, then delete the file from the server.
$local = PHP_SAPI === 'cli'
    || in_array($_SERVER['REMOTE_ADDR'] ?? '', ['127.0.0.1', '::1'], true);

if (!$local) {
    http_response_code(403);
    exit('Forbidden');
}

phpinfo();
