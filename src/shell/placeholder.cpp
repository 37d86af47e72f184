// replaced as the shell lands
