# Sourced by the tests of the kitchen program that read its files.
#
# fail MESSAGE FILE... says what went wrong, shows each file that tells why, and ends the test.
fail() {
  echo "$1"
  shift
  for file in "$@"; do
    echo "--- $file"
    cat "$file"
  done
  exit 1
}
