// The implementations of the user-base services over a base (the controller's master base registers them in its
// local proxy list): each change runs in a transaction of the base, so that it is written, broadcast and notified
// once; every refusal raises EResultat with its text and changes nothing; deletions take their assignments along.
// Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class TBaseXiUTI;

KORVO_RS(ServicesUTI, DoublonLogin, "doublon non autorisé sur le login");
KORVO_RS(ServicesUTI, DoublonNomPrenom, "doublon non autorisé sur le nom/prénom");
KORVO_RS(ServicesUTI, DoublonGenre, "doublon non autorisé sur certains genres");
KORVO_RS(ServicesUTI, DoublonNomGroupe, "doublon non autorisé sur le nom");
KORVO_RS(ServicesUTI, DoublonGenreAdmin, "doublon non autorisé sur le genre Admin");
KORVO_RS(ServicesUTI, DoublonNomSysteme, "doublon non autorisé sur le nom système");
KORVO_RS(ServicesUTI, DoublonNomPublie, "doublon non autorisé sur le nom publié");
KORVO_RS(ServicesUTI, DoublonAffectation, "doublon non autorisé sur l'affectation");
KORVO_RS(ServicesUTI, CreationMonoServeur, "Création de profil serveur en mono profil impossible");
KORVO_RS(ServicesUTI, SuppressionMonoServeur, "Interdit de supprimer LE serveur données en mono Serveur");
KORVO_RS(ServicesUTI, ModificationMonoServeur,
         "Interdit de modifier le nom système du serveur données en mono Serveur");
KORVO_RS(ServicesUTI, PosteHoteLance, "La suppression du poste hôte est interdite quand le Serveur est lancé");
KORVO_RS(ServicesUTI, PosteHoteEnService, "La suppression du poste hôte est interdite quand le Serveur est en service");
KORVO_RS(ServicesUTI, MotDePasseIlisible, "Le mot de passe reçu est sous une forme illisible");

// Registers the proxies of the five services implemented over the base in the list (the client kinds of copies
// of the user base: 16).
void InscrireServicesBaseUtilisateurs(TBaseXiUTI* base, TListeProxiesServicesInvocables* liste);

}  // namespace korvo
