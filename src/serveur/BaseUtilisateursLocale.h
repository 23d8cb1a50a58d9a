// The user base of a data server that runs without a controller: a ".profils" file opened (or created with its
// initial articles) with its services in its local list, registered as the program's user base, and the tokens of
// its clients counted locally and written into the data server's record (NbUtilisateursLogues). Main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(BaseUtilisateursLocale, Illisible, "La base des utilisateurs \"%s\" ne peut pas être ouverte : %s");

// Opens the file, or creates it when `creer` and it is missing. Raises Exception when it cannot be read or written.
TRef<TGestionBaseUtilisateurs> OuvrirBaseUtilisateursLocale(const std::filesystem::path& chemin, bool creer = false);
// Registers the manager as IGestionBaseUtilisateurs and IGestionNetBaseUtilisateurs; nil removes both.
void EnregistrerBaseUtilisateurs(TGestionBaseUtilisateurs* gestion);
// Changes the current data server's record in one transaction (nothing when it has none).
void ModifierServeurDonneesCourant(TBaseXiUTI* base, const std::function<void(TypeServeurDonnees&)>& changement);
// Tokens counted here, each change written into the current data server's record of the registered user base.
TRef<TGestionJetonsLocale> CreerJetonsLocaux();

}  // namespace korvo
