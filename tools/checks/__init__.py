"""The checks: the layer rule, the automation-protocol players and checkers, the fault list."""
