<?php
// Writes the PHP function libraries (Libraries/php4.phpfunc*.kvn and php5.phpfunc*.kvn) from the
// functions of the PHP that runs this script:
//
//   php scripts/php-libraries.php data/Libraries
//
// Each function is one entry: ST is its name, "(" and its required parameters, ET is ");", the
// two lines of the call.
// The PHP 5 files hold the functions of the extensions below that this PHP has, less those that
// came after PHP 5 ($addedAfter5); the PHP 4 files hold the functions of the extensions that PHP 4
// already shipped, less the functions those extensions gained later ($addedLater). Both lists are
// names and name prefixes kept by hand. Functions marked deprecated are left out.

if ($argc != 2 || !is_dir($argv[1])) {
    fwrite(STDERR, "usage: php php-libraries.php <Libraries folder>\n");
    exit(2);
}
$folder = rtrim($argv[1], '/');

// Extensions offered at all: the language core and the common bundled ones (not the program's
// own run time, such as OPcache, readline or FFI).
$extensions = ['Core', 'standard', 'date', 'pcre', 'ctype', 'session', 'zlib', 'calendar',
    'ftp', 'gettext', 'iconv', 'posix', 'sockets', 'shmop', 'sysvmsg', 'sysvsem', 'sysvshm',
    'json', 'hash', 'filter', 'libxml', 'openssl', 'exif', 'fileinfo', 'tokenizer', 'SPL',
    'pcntl', 'random'];
// The extensions PHP 4 already had.
$php4Extensions = ['Core', 'standard', 'date', 'pcre', 'ctype', 'session', 'zlib', 'calendar',
    'ftp', 'gettext', 'iconv', 'posix', 'sockets', 'shmop', 'sysvmsg', 'sysvsem', 'sysvshm',
    'openssl', 'exif', 'pcntl', 'random'];
// Functions of those extensions that came with PHP 5 or later.
$addedLater = [
    'prefix' => ['date_', 'timezone_', 'array_key_', 'str_contains', 'str_starts_with',
        'str_ends_with', 'password_', 'random_', 'openssl_pkey_get_details', 'openssl_csr_get_',
        'openssl_cipher_', 'openssl_digest', 'openssl_encrypt', 'openssl_decrypt', 'openssl_pbkdf2',
        'openssl_random_', 'openssl_spki_', 'openssl_x509_fingerprint', 'openssl_x509_verify',
        'openssl_cms_', 'openssl_get_', 'openssl_pkcs12_', 'openssl_x509_checkpurpose',
        'socket_cmsg_', 'socket_addrinfo_', 'socket_export_', 'socket_import_', 'socket_wsaprotocol_',
        'pcntl_sig', 'pcntl_get', 'pcntl_async', 'pcntl_unshare', 'pcntl_strerror', 'pcntl_errno',
        'pcntl_rfork', 'pcntl_forkx', 'session_status', 'session_abort', 'session_reset',
        'session_create_id', 'session_gc', 'session_register_shutdown', 'inflate_', 'deflate_',
        'posix_access', 'posix_initgroups', 'posix_errno', 'posix_eaccess', 'posix_sysconf',
        'posix_pathconf', 'posix_fpathconf', 'ftp_append', 'ftp_alloc', 'ftp_mlsd', 'ftp_chmod',
        'ftp_raw', 'ftp_ssl_connect', 'ftp_nb_', 'iconv_str', 'iconv_mime_', 'iconv_substr',
        'exif_tagname', 'exif_thumbnail', 'zlib_', 'stream_', 'gc_', 'hrtime', 'net_get_interfaces',
        'http_', 'headers_list', 'header_register_callback', 'header_remove', 'error_clear_last',
        'error_get_last', 'spl_', 'iterator_', 'class_implements', 'class_parents', 'class_uses',
        'sapi_windows_', 'cli_', 'fpm_', 'mb_', 'image_type_to_', 'get_resources',
        'get_resource_id', 'get_mangled_object_vars', 'get_debug_type', 'get_called_class',
        'forward_static_call', 'gethostname', 'getopt', 'getrusage', 'inet_', 'lcfirst',
        'memory_get_peak_usage', 'php_ini_', 'php_strip_whitespace', 'proc_',
        'quoted_printable_encode', 'realpath_cache_', 'scandir', 'str_getcsv', 'str_ireplace',
        'str_split', 'strpbrk', 'substr_compare', 'time_nanosleep',
        'time_sleep_until', 'utf8_', 'fdatasync', 'fsync', 'array_combine', 'array_diff_key',
        'array_diff_ukey', 'array_fill_keys', 'array_intersect_key', 'array_intersect_ukey',
        'array_intersect_uassoc', 'array_diff_uassoc', 'array_udiff', 'array_uintersect',
        'array_replace', 'array_column', 'array_is_list', 'array_walk_recursive',
        'array_product', 'file_put_contents', 'fputcsv', 'fprintf', 'vfprintf', 'idate',
        'intdiv', 'is_iterable', 'is_countable', 'ob_get_flush', 'ob_get_status',
        'ob_list_handlers', 'image_type_to_mime_type', 'htmlspecialchars_decode',
        'get_headers', 'dns_', 'boolval', 'class_alias', 'fdiv', 'getimagesizefromstring',
        'gzdecode', 'hex2bin', 'ini_parse_quantity', 'memory_reset_peak_usage',
        'openssl_dh_compute_key', 'parse_ini_string', 'pcntl_wifcontinued', 'pcntl_setpriority',
        'posix_setrlimit', 'posix_mknod', 'socket_recvmsg', 'socket_sendmsg', 'setrawcookie',
        'convert_uu', 'lchgrp', 'lchown', 'msg_queue_exists', 'shm_has_var',
        'date_parse', 'hash_', 'json_', 'preg_last_error', 'preg_replace_callback_array',
        'preg_filter', 'ctype_', 'cal_', 'sys_get_temp_dir', 'sys_getloadavg',
        'stream_', 'stripos', 'strripos', 'phpcredits',
        'debug_print_backtrace', 'debug_zval_refcount', 'set_exception_handler',
        'restore_exception_handler', 'property_exists', 'interface_exists', 'trait_exists',
        'enum_exists', 'get_declared_interfaces', 'get_declared_traits', 'str_pad',
        'openssl_pkey_derive', 'openssl_error_string',
        'openssl_pkcs7_read', 'openssl_pkey_export',
        'openssl_x509_parse',
        'openssl_x509_checkpurpose', 'openssl_x509_export',
        'openssl_public_'],
];
// Functions that came after PHP 5, left out of both.
$addedAfter5 = ['str_contains', 'str_starts_with', 'str_ends_with', 'fdiv', 'get_debug_type',
    'get_resource_id', 'get_resources', 'array_is_list', 'intdiv', 'random_', 'is_iterable',
    'is_countable', 'array_key_first', 'array_key_last', 'hrtime', 'net_get_interfaces',
    'memory_reset_peak_usage', 'ini_parse_quantity', 'preg_replace_callback_array',
    'error_clear_last', 'gc_mem_caches', 'sapi_windows_', 'socket_addrinfo_', 'socket_export_',
    'socket_import_', 'socket_wsaprotocol_', 'socket_cmsg_', 'socket_atmark', 'pcntl_async_',
    'pcntl_unshare', 'pcntl_rfork', 'pcntl_forkx', 'openssl_cms_', 'openssl_x509_verify',
    'openssl_pkey_derive', 'openssl_spki_', 'posix_eaccess', 'posix_sysconf', 'posix_pathconf',
    'posix_fpathconf', 'session_create_id', 'session_gc', 'get_mangled_object_vars',
    'spl_object_id', 'hash_hkdf', 'mb_str_pad', 'deflate_', 'inflate_', 'json_validate'];

// The PHP 4 forms of OpenSSL that survived; everything else of it came later.
$php4Kept = ['openssl_free_key', 'openssl_get_privatekey', 'openssl_get_publickey',
    'openssl_open', 'openssl_seal', 'openssl_sign', 'openssl_verify', 'openssl_x509_free',
    'openssl_x509_read', 'openssl_error_string', 'openssl_pkcs7_decrypt', 'openssl_pkcs7_encrypt',
    'openssl_pkcs7_sign', 'openssl_pkcs7_verify', 'openssl_private_decrypt',
    'openssl_private_encrypt', 'openssl_public_decrypt', 'openssl_public_encrypt',
    'openssl_x509_parse', 'openssl_x509_checkpurpose', 'openssl_x509_check_private_key',
    'openssl_csr_new', 'openssl_csr_sign', 'openssl_csr_export', 'openssl_csr_export_to_file',
    'openssl_pkey_new', 'openssl_pkey_export', 'openssl_pkey_export_to_file',
    'openssl_pkey_get_private', 'openssl_pkey_get_public', 'openssl_x509_export',
    'openssl_x509_export_to_file', 'ctype_alnum', 'ctype_alpha', 'ctype_cntrl', 'ctype_digit',
    'ctype_graph', 'ctype_lower', 'ctype_print', 'ctype_punct', 'ctype_space', 'ctype_upper',
    'ctype_xdigit', 'str_pad', 'str_word_count', 'ucwords', 'php_uname', 'phpcredits',
    'debug_backtrace', 'is_a', 'preg_grep', 'html_entity_decode', 'glob', 'fnmatch',
    'checkdnsrr', 'getmxrr', 'mhash', 'cal_days_in_month', 'cal_from_jd', 'cal_info',
    'cal_to_jd'];

function startsWithAny(string $name, array $prefixes): bool {
    foreach ($prefixes as $prefix)
        if (str_starts_with($name, $prefix))
            return true;
    return false;
}

function addedLater(string $name, array $addedLater, array $kept): bool {
    return !in_array($name, $kept, true) && startsWithAny($name, $addedLater['prefix']);
}

function entry(ReflectionFunction $function): string {
    $parameters = [];
    foreach ($function->getParameters() as $parameter) {
        if ($parameter->isOptional())
            break;
        $parameters[] = ($parameter->isPassedByReference() ? '&' : '')
            . ($parameter->isVariadic() ? '...' : '') . '$' . $parameter->getName();
    }
    $name = $function->getName();
    return "[$name]\r\nST=$name(" . implode(', ', $parameters) . "\r\nET=);\r\n\r\n";
}

$php4 = [];
$php5 = [];
foreach ($extensions as $extension) {
    if (!extension_loaded($extension))
        continue;
    foreach ((new ReflectionExtension($extension))->getFunctions() as $name => $function) {
        if ($function->isDeprecated() || startsWithAny($name, $addedAfter5))
            continue;
        $php5[$name] = $function;
        if (in_array($extension, $php4Extensions, true) && !addedLater($name, $addedLater, $php4Kept))
            $php4[$name] = $function;
    }
}

$ranges = ['AG' => ['a', 'g'], 'HL' => ['h', 'l'], 'MP' => ['m', 'p'], 'QZ' => ['q', 'z']];
foreach (['php4' => $php4, 'php5' => $php5] as $prefix => $functions) {
    ksort($functions, SORT_STRING);
    foreach ($ranges as $suffix => [$first, $last]) {
        $title = $prefix === 'php4' ? 'PHP 4' : 'PHP 5';
        $text = "; $title functions $first to $last, written by scripts/php-libraries.php from PHP "
            . PHP_VERSION . ".\r\n\r\n";
        $count = 0;
        foreach ($functions as $name => $function) {
            $initial = $name[0] === '_' ? 'a' : $name[0];
            if ($initial < $first || $initial > $last)
                continue;
            $text .= entry($function);
            ++$count;
        }
        file_put_contents("$folder/$prefix.phpfunc$suffix.kvn", $text);
        echo "$prefix.phpfunc$suffix.kvn: $count functions\n";
    }
}
