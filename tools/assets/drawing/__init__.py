"""The shared drawing library. An area script starts with `from drawing import *`."""

from .lettering import *
from .motifs import *
from .objects import *
from .palette import *
from .svg import *
