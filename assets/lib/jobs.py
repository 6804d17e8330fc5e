"""A thread pool for the external tools (rsvg-convert, convert, sox, espeak-ng, oggenc).
Results never depend on the order jobs finish in."""

import concurrent.futures
import os


def pool():
    return concurrent.futures.ThreadPoolExecutor(max_workers=max(2, (os.cpu_count() or 4)))
