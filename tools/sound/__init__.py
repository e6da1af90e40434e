"""The sound tools: the synthesiser of the game's sounds and their measurement."""
