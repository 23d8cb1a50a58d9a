// The rules of the users list, without Qt: its eleven columns, the rows (the login index's order, the guest left
// out) in a display table addressed by rank, the refusals of each edit by row and connected user with their
// messages, the cells drawn light, the password's mask, the pending creation values, the continuation down a column,
// the deletion's refusals and question, the e-mail's trimming. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TXiUtilisateur;

KORVO_RS(EcrListeUtilisateurs, Titre, "Utilisateurs Zekora");
KORVO_RS(EcrListeUtilisateurs, CreationLong, "Cliquez ici pour créer un utilisateur");
KORVO_RS(EcrListeUtilisateurs, ImportLDAP, "Import LDAP");
KORVO_RS(EcrListeUtilisateurs, ImportTexte, "Import texte");
KORVO_RS(EcrListeUtilisateurs, TitreLogin, "Id. de connexion");
KORVO_RS(EcrListeUtilisateurs, TitreNom, "Nom");
KORVO_RS(EcrListeUtilisateurs, TitrePrenom, "Prénom");
KORVO_RS(EcrListeUtilisateurs, TitreCivilite, "Civ.");
KORVO_RS(EcrListeUtilisateurs, TitreAdmin, "Adm.");
KORVO_RS(EcrListeUtilisateurs, TitreMotDePasse, "Mot de passe");
KORVO_RS(EcrListeUtilisateurs, TitreVerrou, "V");
KORVO_RS(EcrListeUtilisateurs, TitreEmail, "Email");
KORVO_RS(EcrListeUtilisateurs, TitreTelFixe, "Tél. Fixe");
KORVO_RS(EcrListeUtilisateurs, TitreTelPortable, "Tél. portable");
KORVO_RS(EcrListeUtilisateurs, TitreLDAP, "Ident. LDAP");
KORVO_RS(EcrListeUtilisateurs, HintAdmin,
         "Administrateurs : Désigner dans cette colonne les utilisateurs qui pourront devenir administrateurs de "
         "planning");
KORVO_RS(EcrListeUtilisateurs, HintVerrou, "Verrou : pour interdire la modification du mot de passe par l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, RefusLogin, "Impossible de modifier l'identifiant de connexion");
KORVO_RS(EcrListeUtilisateurs, RefusNom, "Impossible de modifier le nom de l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, RefusPrenom, "Impossible de modifier le prénom de l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, RefusCivilite, "Impossible de modifier la civilité de l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, RefusAdminSuperviseur, "Le superviseur est toujours administrateur !");
KORVO_RS(EcrListeUtilisateurs, RefusAdminPlanning, "Cet utilisateur est déjà administrateur d'un planning.");
KORVO_RS(EcrListeUtilisateurs, TitreModificationImpossible, "Modification impossible !");
KORVO_RS(EcrListeUtilisateurs, RefusAdminSeulSPR,
         "Seul le SPR peut permettre à un utilisateur de devenir administrateur.");
KORVO_RS(EcrListeUtilisateurs, RefusMotDePasse, "Impossible de modifier le mot de passe de l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, RefusMotDePasseSeulSPR, "Seul le SPR peut modifier les mots de passe.");
KORVO_RS(EcrListeUtilisateurs, RefusVerrou,
         "Impossible de modifier le verrouillage du mot de passe pour l'utilisateur");
KORVO_RS(EcrListeUtilisateurs, LoginExistant, "Identifiant déjà existant");
KORVO_RS(EcrListeUtilisateurs, UtilisateurExistant, "Cet utilisateur existe déjà");
KORVO_RS(EcrListeUtilisateurs, RefusSuppressionSPR, "Il est impossible de supprimer l'utilisateur SPR.");
KORVO_RS(EcrListeUtilisateurs, RefusSuppressionAffecte,
         "Impossible de supprimer un utilisateur affecté à un profil d'utilisation pour au moins un planning !");
KORVO_RS(EcrListeUtilisateurs, QuestionSuppression, "Voulez-vous vraiment supprimer l'utilisateur");

// The columns, by identifier, in display order.
enum TColonneUtilisateur : uint8_t {
  CU_Login,        // "00"
  CU_Nom,          // "01"
  CU_Prenom,       // "07"
  CU_Civilite,     // "10"
  CU_Admin,        // "02"
  CU_MotDePasse,   // "03"
  CU_Verrou,       // "04"
  CU_Email,        // "05"
  CU_TelFixe,      // "08"
  CU_TelPortable,  // "09"
  CU_LDAP,         // "06"
};
inline constexpr int kNombreColonnesUtilisateurs = 11;

enum TEditionColonne : uint8_t { EC_Texte, EC_MotDePasse, EC_Clic, EC_Aucune };

struct TInfoColonneUtilisateur {
  TColonneUtilisateur Colonne;
  const char* Id;
  int32_t Largeur;
  const TChaineRessource* Titre;
  TEditionColonne Edition;
  int32_t Limite;  // the entry's length, 0 without entry
};
// The eleven columns in display order.
const std::vector<TInfoColonneUtilisateur>& ColonnesUtilisateurs();

// A row of the list: the user's persistent identifier and its rank in the login index.
struct TypeAffUtilisateur {
  uint32_t IdentUtil = 0;
  uint32_t Rang = 0;
};

// The rows, ordered by rank; rebuilt from the user table at every refresh. Made in rank order, so the rows are
// kept in a vector in that order (no article table: a refresh over thousands of users stays a plain walk).
class TXiAffUtilisateur {
 public:
  // Every user but the guest, in the login index's order.
  void Reconstruire(TXiUtilisateur& AUtilisateurs);
  void Vider() { FLignes.clear(); }
  uint32_t Nombre() const { return static_cast<uint32_t>(FLignes.size()); }
  // The row of that rank (from 1), null outside.
  const TypeAffUtilisateur* Ligne(int32_t ALigne) const;
  // The user article of that row (from 1); 0 outside or when it is gone.
  uint32_t UtilisateurDeLigne(TXiUtilisateur& AUtilisateurs, int32_t ALigne) const;
  // The row (from 1) of a user article; 0 when not listed.
  int32_t LigneDUtilisateur(TXiUtilisateur& AUtilisateurs, uint32_t AUtilisateur) const;

 private:
  std::vector<TypeAffUtilisateur> FLignes;
};

// Who edits which row.
struct TContexteLigneUtilisateur {
  bool SuperUtilisateurConnecte = false;
  bool LigneSuperUtilisateur = false;
  bool LigneCreation = false;
};

// "<texte> '<nom>' !".
std::string MessageSurUtilisateur(const TChaineRessource& ATexte, const std::string& ANom);
// The refusal of an entry or a click on that cell, empty when allowed (the administrator mark's planning rule is
// RefusRetraitMarqueAdministrateur's). ANom: the row's user name.
std::string RefusEditionUtilisateur(TColonneUtilisateur AColonne, const TContexteLigneUtilisateur& AContexte,
                                    const std::string& ANom);
// The super user keeps a user's mark when that user administers a planning: the message, under its title.
struct TRefusTitre {
  std::string Message;
  std::string Titre;
};
TRefusTitre RefusRetraitMarqueAdministrateur(bool AMarque, bool AAdministrateurDUnPlanning);
// The cell is drawn in the list's light colour (the row not selected).
bool CelluleUtilisateurLegere(TColonneUtilisateur AColonne, bool ALigneSuperUtilisateur,
                              bool ASuperUtilisateurConnecte);
// The password cell: a fixed mask when one is set (only verifiers are kept), empty otherwise.
std::string TexteMotDePasse(const TypeMotDePasseChiffre& AMotDePasse);
// The cell's text for the text columns (empty for the pictures' columns).
std::string TexteCelluleUtilisateur(TColonneUtilisateur AColonne, const TypeUtilisateur& AUtilisateur);
// Whether that column's value is empty for the user (the continuation's test).
bool ValeurUtilisateurVide(TColonneUtilisateur AColonne, const TypeUtilisateur& AUtilisateur);
// The columns whose continuation moves down to the next empty cell: login, name, password.
bool ColonneAvecSuiteVide(TColonneUtilisateur AColonne);
// After an entry on a data row: go on only when the cell was empty and the entry was not cancelled.
bool ContinuerApresSaisie(bool ALigneCreation, bool ACelluleVide, bool AAnnulee);
// The next row after ADepuis (from 1) whose user has that column empty; 0 when none.
int32_t LigneSuivanteVide(TXiAffUtilisateur& ATable, TXiUtilisateur& AUtilisateurs, TColonneUtilisateur AColonne,
                          int32_t ADepuis);

// The creation row's pending values: a login, then a name, then the first name creates.
struct TCreationUtilisateurEnAttente {
  TypeLoginChiffre Login;
  std::string Nom;
};

// The deletion's refusal, empty when allowed; its question.
std::string RefusSuppressionUtilisateur(bool ALigneSuperUtilisateur, bool ASuperUtilisateurConnecte, bool AAffecte);
std::string QuestionSuppressionUtilisateur(const std::string& ALoginClair);
// The e-mail entry trimmed of the characters below "!" at both ends.
std::string EmailSaisi(const std::string& ASaisie);

}  // namespace korvo
