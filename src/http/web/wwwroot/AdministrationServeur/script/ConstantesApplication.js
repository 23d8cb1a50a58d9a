/*
 * Constants of the administration console.
 */
var ConstantesApplication = {
  // The web space of the console.
  espace: 0,
  // The SOAP endpoint: the console's root.
  urlServiceWeb: "./",
  // Refresh period of the server state, in milliseconds.
  periodeRafraichissement: 5000,
  images: {
    logo: "administrationserveur/images/logo.png",
    attente: "administrationserveur/images/attente.png",
    succes: "administrationserveur/images/succes.png",
    erreur: "administrationserveur/images/erreur.png"
  }
};
