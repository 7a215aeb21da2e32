#!/usr/bin/perl
# Prints one results record (3472 bytes) of a finished three-question test, as the student
# program appends it: make-record.pl LASTNAME [CORRECT]
use strict;
use warnings;
my ($last, $correct) = (@ARGV, 2);
my $record = "\0" x 3472;
sub text { my ($at, $capacity, $value) = @_; substr($record, $at, 1 + length $value) = pack('C/a*', substr($value, 0, $capacity)); }
text(0, 30, 'Ivan');
text(31, 30, $last);
text(62, 10, 'A-1');
text(73, 120, 'Physics');
substr($record, 200, 8) = pack('d<', 46000);
text(208, 8, '00:12:34');
for my $p (0 .. 2) {
    substr($record, 252 + 32 * $p, 32) = pack('l<7 l<', $p + 1, 1, 2, 3, 4, 5, 0, $p < $correct ? 1 : 2);
}
substr($record, 3452, 16) = pack('l<3 f<', $correct, 3, 3, 1);
binmode STDOUT;
print $record;
