# The baseline for Kestrune's benchmark: a minimal shelf splitter that writes the same book
# files (lines trimmed, blank and comment lines dropped, CR LF after every line).
#   awk -v dir=OUTDIR -f kestrune-split.awk SHELF
BEGIN { ORS = "\r\n" }
{ sub(/\r$/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
$0 == "" || /^@@/ { next }
toupper(substr($0, 1, 5)) == "@BOOK" { if (f) close(f); f = dir "/" substr($0, 16); printf "" > f; next }
toupper(substr($0, 1, 9)) == "@END BOOK" { next }
f { print > f }
