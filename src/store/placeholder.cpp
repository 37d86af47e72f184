// replaced as the store lands
