"""One module for each family of kinds; the registry finds them all."""
