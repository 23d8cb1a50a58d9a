/*
 * Constants of the administration console.
 */
var ConstantesApplication = {
  // The web space of the console.
  espace: 0,
  // The SOAP endpoint: each port's address under the console's root.
  urlServiceWeb: "./",
  pageConnexion: "connexion.html",
  pageDeconnexion: "deconnexion",
  // Refresh period of the server state and of the connections, in milliseconds.
  periodeRafraichissement: 5000,
  // The supervisor's password, in characters.
  longueurMinMotDePasse: 8,
  longueurMaxMotDePasse: 32,
  images: {
    logo: "administrationserveur/images/logo.png",
    attente: "administrationserveur/images/attente.png",
    succes: "administrationserveur/images/succes.png",
    erreur: "administrationserveur/images/erreur.png"
  },
  // The console's own texts that the translation sets do not carry.
  textes: {
    deconnexion: "Se déconnecter",
    actualiser: "Actualiser",
    valider: "Valider",
    etatServeur: "État du serveur",
    version: "Version",
    modeExclusif: "Un client est connecté en mode exclusif.",
    arreterQuandMeme: "Arrêter quand même",
    titreArret: "Arrêt de la mise en service",
    adresse: "Adresse",
    echec: "Échec",
    resultat: "Résultat",
    page: "Page #1",
    reponseIllisible: "Réponse du serveur illisible (#1)."
  }
};
