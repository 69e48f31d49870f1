#!/usr/bin/env python3
"""Many workstations and faults: workers on one SQLite site and on one PostgreSQL site, killed at random and started
again, with the PostgreSQL server restarted under them; then the checker. Ends with one line of its worst figures and
exits non-zero on any miss. See README.md beside it."""

import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Server:
    """A private PostgreSQL cluster on a socket in `folder`, which this script may restart."""

    def __init__(self, folder):
        bins = sorted(glob.glob("/usr/lib/postgresql/*/bin"), key=lambda p: [int(x) for x in p.split("/")[-2].split(".")])
        if not bins or not os.access(bins[-1] + "/initdb", os.X_OK):
            sys.exit("stress: install Debian's postgresql package first")
        self.bin = bins[-1]
        self.folder = folder
        self.owner = []
        if os.getuid() == 0:  # the server refuses to run as root
            shutil.chown(folder, "postgres")
            self.owner = ["setpriv", "--reuid", "postgres", "--regid", "postgres", "--init-groups"]
        self.run("initdb", "-D", "data", "-U", "vuk", "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8", "--no-sync")
        self.start()
        self.conninfo = f"host={folder} port=5432 user=vuk dbname=postgres"

    def run(self, tool, *arguments):
        with open(os.path.join(self.folder, "tools.log"), "a") as log:
            subprocess.run(self.owner + [f"{self.bin}/{tool}", *arguments], cwd=self.folder, stdout=log,
                           stderr=subprocess.STDOUT, check=True)

    def start(self):
        options = f"-k {self.folder} -c listen_addresses= -c port=5432 -c fsync=off -c max_connections=100"
        self.run("pg_ctl", "start", "-D", "data", "-w", "-o", options)

    def restart(self):
        """As after a crash: the server is stopped at once, and starts again with its own recovery."""
        self.run("pg_ctl", "stop", "-D", "data", "-m", "immediate")
        self.start()

    def stop(self):
        try:
            self.run("pg_ctl", "stop", "-D", "data", "-m", "immediate")
        except subprocess.CalledProcessError:
            pass


class Run:
    """Workers on one site, each started again as soon as it has been killed or has ended."""

    def __init__(self, program, root, workers, seed):
        self.program, self.root, self.seed = program, root, seed
        self.processes = {}
        self.generation = {worker: 0 for worker in range(1, workers + 1)}
        self.ends = 0  # workers that ended by themselves, as after a lost connection
        for worker in self.generation:
            self.start(worker)

    def start(self, worker):
        self.generation[worker] += 1
        seed = self.seed * 100_000 + worker * 1000 + self.generation[worker]
        with open(os.path.join(self.root, "logs", f"worker-{worker:03}.err"), "a") as errors:
            self.processes[worker] = subprocess.Popen(
                [self.program, "work", self.root, str(worker), "--seed", str(seed)],
                stdout=subprocess.DEVNULL, stderr=errors)

    def revive(self):
        for worker, process in self.processes.items():
            if process.poll() is not None:
                self.ends += 1
                self.start(worker)

    def kill(self, worker):
        process = self.processes[worker]
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
            process.wait()
        self.start(worker)

    def stop(self):
        for process in self.processes.values():
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
            process.wait()


def check(program, root, quiet=False):
    result = subprocess.run([program, "check", root], capture_output=True, text=True)
    misses = [line for line in result.stderr.splitlines() if line.startswith("MISS")]
    for line in [] if quiet else misses[:40]:
        print(line, file=sys.stderr)
    figures = {}
    for line in result.stdout.splitlines():
        if line.startswith("check "):
            figures = dict(word.split("=", 1) for word in line.split()[1:])
    if result.returncode not in (0, 1) or not figures:
        print(result.stdout + result.stderr, file=sys.stderr)
        figures["failed"] = "1"
    return figures, len(misses) + (0 if figures.get("failed") is None else 1)


def phase(name, program, root, workers, kills, seconds, restarts, server=None, seed=1):
    """Kills `kills` workers at random moments over about `seconds`, restarting the server `restarts` times."""
    dice = random.Random(f"{name}-{seed}")
    prepare = [program, "prepare", root, "--workers", str(workers)]
    if server:
        prepare += ["--postgres", server.conninfo]
    subprocess.run(prepare, check=True, stdout=subprocess.DEVNULL)
    began = time.monotonic()
    run = Run(program, root, workers, seed)
    restart_at = sorted(dice.randint(kills // 4, kills * 3 // 4) for _ in range(restarts))
    try:
        for killed in range(kills):
            time.sleep(dice.uniform(0.2, 1.8) * seconds / kills)
            run.revive()
            run.kill(dice.randint(1, workers))
            while server and restart_at and killed >= restart_at[0]:
                restart_at.pop(0)
                server.restart()
        time.sleep(min(2.0, seconds / 10))
    finally:
        run.stop()
    figures, misses = check(program, root)
    figures.update(kills=str(kills), ends=str(run.ends), seconds=f"{time.monotonic() - began:.0f}")
    if server:
        figures["restarts"] = str(restarts)
    return figures, misses


# Faults made by hand in a copy of a checked site, each with the figure that the checker must then raise: a checker
# that passes every site would let the whole run pass.
FAULTS = [
    ("numbers_twice", "win_vuk/dane", "update faktury set faktura = faktura - 1 where num_ewid = (select max(num_ewid) "
     "from faktury where magazyn = 0 and faktura > 1 and rok = {year} and opis = 'S-P' and rodzaj = 'V')"),
    ("orders_twice", "win_vuk/dane", "update zlecenia set zlecenie = (select min(zlecenie) from zlecenia) "
     "where recno = (select max(recno) from zlecenia)"),
    ("headers_off", "win_vuk/dane", "update faktury set wartosc = wartosc + 0.01 where num_ewid = {document}"),
    ("stock_off", "win_hox/dane/MAG_01", "update magazyn set stan = stan + 1 where indeks = "
     "(select min(indeks) from magazyn)"),
    ("settled_twice", "win_vuk/dane", "update faktury set zal_kwt = zal_kwt + 1 where num_ewid = {document}"),
    ("lost", "win_vuk/dane", "delete from faktury where num_ewid = {document}"),
]


def prove_checker(program, root):
    """Breaks each invariant in a copy of the site at `root`; returns how many of the faults went unreported."""
    command = os.path.join(os.path.dirname(program), "vuk-cmd")
    logged = [line.split() for log in glob.glob(os.path.join(root, "logs", "*.log")) for line in open(log)]
    documents = [words for words in logged if len(words) == 5 and words[0] == "document" and "/S-" in words[3]]
    if not documents:
        print("stress: no worker logged a document, so the checker cannot be tried", file=sys.stderr)
        return 1
    values = {"document": documents[0][1], "year": documents[0][3].split("/")[1]}
    unreported = 0
    for figure, data, statement in FAULTS:
        copy = root + ".broken"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(root, copy, symlinks=True)
        subprocess.run([command, "--data", os.path.join(copy, data), "sql", statement.format(**values)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        figures, _ = check(program, copy, quiet=True)
        if int(figures.get(figure, 0)) == 0:
            print(f"MISS the checker did not see {figure} after: {statement.format(**values)}", file=sys.stderr)
            unreported += 1
        shutil.rmtree(copy, ignore_errors=True)
    return unreported


WORST = ["numbers_missing", "numbers_twice", "orders_twice", "headers_off", "stock_off", "settled_twice", "lost"]


def summary(phases):
    """One line: what was done, the worst of each invariant over both engines, and how long each engine took."""
    total = lambda key: sum(int(figures.get(key, 0)) for _, figures in phases)
    done = [f"kills={total('kills')}", f"restarts={total('restarts')}", f"worker_ends={total('ends')}",
            f"documents={total('headers')}", f"confirmed={total('confirmed')}", f"advances_settled={total('settled')}"]
    worst = [f"{key}={max(int(figures.get(key, 0)) for _, figures in phases)}" for key in WORST]
    took = [f"{name} {figures.get('seconds', '?')}s" for name, figures in phases]
    return " ".join(done) + " | worst: " + " ".join(worst) + " | " + ", ".join(took)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the vuk-stress program")
    parser.add_argument("--short", action="store_true", help="a few seconds: two SQLite workers and a small server run")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="keep the sites and the workers' logs")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    if arguments.short:
        plan = {"sqlite": (2, 6, 5, 0), "postgresql": (4, 6, 6, 1)}
    else:
        plan = {"sqlite": (4, 150, 90, 0), "postgresql": (32, 350, 180, 3)}

    folder = tempfile.mkdtemp(prefix="vuk-stress.")
    os.chmod(folder, 0o755)  # the server's own user works in a folder below
    phases, misses = [], 0
    try:
        workers, kills, seconds, restarts = plan["sqlite"]
        figures, missed = phase("sqlite", program, os.path.join(folder, "sqlite"), workers, kills, seconds, 0,
                                seed=arguments.seed)
        phases.append((f"sqlite x{workers}", figures))
        misses += missed
        if arguments.short and missed == 0:
            misses += prove_checker(program, os.path.join(folder, "sqlite"))
        server_folder = os.path.join(folder, "server")
        os.mkdir(server_folder)
        server = Server(server_folder)
        try:
            workers, kills, seconds, restarts = plan["postgresql"]
            figures, missed = phase("postgresql", program, os.path.join(folder, "postgresql"), workers, kills,
                                    seconds, restarts, server, arguments.seed)
            phases.append((f"postgresql x{workers}", figures))
            misses += missed
        finally:
            server.stop()
    finally:
        if misses == 0 and not arguments.keep:
            shutil.rmtree(folder, ignore_errors=True)
        else:
            print(f"stress: the sites are kept in {folder}", file=sys.stderr)
    print(("stress OK: " if misses == 0 else f"stress MISSED {misses}: ") + summary(phases))
    return 0 if misses == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
