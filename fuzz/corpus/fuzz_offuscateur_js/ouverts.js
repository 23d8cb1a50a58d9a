x = 'ouverte
/* a
b