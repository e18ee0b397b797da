"""Draws the pictures and synthesises the sounds that the art tables describe."""
