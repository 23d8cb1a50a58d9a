object KvTraductionEditeur: TKvTraductionEditeur
  TypeCourant = KvAide
  Titre = 'Le serveur de donn'#233'es'
  Header.LargeurPage = 6300
  Header.HauteurPage = 3900
  Aide.Possible = True
  Aide.Boutons = [KvBFermer]
  TexteRiche = 
    '<h3>Le serveur de donn'#233'es</h3>' +
    '<p>Le serveur de donn'#233'es tient la base de planning en m'#233'moire et la sert aux postes clients. ' +
    'Chaque modification est '#233'crite dans le fichier de la base d'#232's qu'#39'elle est valid'#233'e.</p>' +
    '<ul><li><b>Publier</b> : rend la base accessible aux clients.</li>' +
    '<li><b>Arr'#234'ter</b> : d'#233'connecte les clients puis ferme la base.</li>' +
    '<li><b>Sauvegardes</b> : copies compl'#232'tes programm'#233'es dans le dossier choisi.</li></ul>' +
    '<p>Les sauvegardes et les archives se r'#232'glent dans l'#39'onglet ' +
    '<i>T'#226'ches planifi'#233'es</i>.</p>' +
    '<p>Plus d'#39'informations : <a href="https://www.zekora.fr/aide">www.zekora.fr/aide</a></p>'
end
