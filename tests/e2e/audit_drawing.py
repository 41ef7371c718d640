"""Opens a saved drawing with ezdxf and fails when its audit finds errors."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    for error in auditor.errors:
        print(error)
    sys.exit(1)
