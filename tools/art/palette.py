"""The colours that the pictures share."""

INK = "#35245e"
WHITE = "#ffffff"

# Light, middle and dark.
GOLD = ("#ffe98a", "#ffc233", "#d9821a")
SILVER = ("#f4f7ff", "#b9c3e4", "#737dae")
BRONZE = ("#ffc9a0", "#ea8f52", "#a8532c")
VIOLET = ("#a58cf5", "#7a5fdc", "#4d3799")
