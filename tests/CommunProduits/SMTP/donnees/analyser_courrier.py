"""Reads one received mail with Python's email package and prints what the tests check, one fact a line:
the structure (content types, depth first), the decoded subject and each attachment's name and
bytes in hexadecimal (their SHA-256 above 64 bytes)."""
import email
import email.header
import email.policy
import hashlib
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
print("sujet=" + str(message["Subject"]))
print("structure=" + ",".join(partie.get_content_type() for partie in message.walk()))
for partie in message.walk():
    if partie.get_content_disposition() == "attachment":
        octets = partie.get_payload(decode=True)
        print("piece=%s %s" % (partie.get_filename(), octets.hex() if len(octets) <= 64 else hashlib.sha256(octets).hexdigest()))
    elif partie.get_content_type() == "text/html":
        print("html=" + partie.get_content().replace("\r", "").replace("\n", "|"))
