# Not a baker: it draws the floor plans of docs/school/, and is run by hand.
zelvire_program(zelvire-plans FOLDERS tools/plans LINK zelvire-content)
