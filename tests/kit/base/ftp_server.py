"""The FTP server behind test::FtpTestServer.

Usage: ftp_server.py FOLDER PERMISSIONS [SILENT_COMMAND]. It prints its port and serves until its input is closed.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, permissions, *silent_commands = sys.argv[1:]


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0.001
    silent = False

    def pre_process_command(self, line, cmd, arg):
        self.silent = self.silent or cmd in silent_commands
        if not self.silent:
            super().pre_process_command(line, cmd, arg)


def end_with_the_test():
    sys.stdin.read()
    os._exit(0)


logging.basicConfig(level=logging.CRITICAL)
Handler.authorizer.add_user("tablet", "tajne:h@slo", folder, perm=permissions)
server = FTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=end_with_the_test, daemon=True).start()
print(server.address[1], flush=True)
server.serve_forever()
