// TSourceImportLDAP: the import source over an LDAP directory through OpenLDAP's client library: the object classes
// found under a root, the columns that the directory's subschema gives the chosen classes (MUST then MAY, those of
// the superior classes after), one subtree search whose entries are the rows, in order, each first value turned into
// text by its attribute's syntax. A bind with a password is made only over TLS (ldaps://, or StartTLS on ldap://),
// the server's certificate checked against the CA file setting; the user's filter fragment must be one filter item.
// TViewSourceImportLDAP keeps the settings of such a source as the dialog edits them and the saved formats keep them.
// Threads: main thread only, like the rest of the engine; one source holds one connection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

KORVO_RS(ImportLDAP, ConnexionImpossible, "Connexion impossible, vérifier les informations saisies.");
KORVO_RS(ImportLDAP, RechercheInterrompue, "Execution de la recherche interrompue.");
KORVO_RS(ImportLDAP, FiltreMalForme, "Le filtre \"%s\" n'est pas un critère de recherche LDAP bien formé.");
KORVO_RS(ImportLDAP, SchemaIllisible, "Le schéma de l'annuaire LDAP ne peut pas être lu.");
KORVO_RS(ImportLDAP, ChaineOctets, "Chaine d'octets.");
KORVO_RS(ImportLDAP, Vrai, "VRAI");
KORVO_RS(ImportLDAP, Faux, "FAUX");
KORVO_RS(ImportLDAP, ValeurTropLongue,
         "Entrée %d : la valeur de l'attribut \"%s\" dépasse %d octets, elle est laissée vide.");
KORVO_RS(ImportLDAP, TropDEntrees, "La recherche a été limitée à %d entrées.");

KORVO_EXCEPTION(EErreurRechercheLDAP, EExceptionImportExport);

// Bounds of one import: entries read, bytes of one value (a longer value is left empty, with a warning).
inline constexpr int32_t kMaxEntreesLDAP = 100000;
inline constexpr size_t kMaxOctetsValeurLDAP = 64 * 1024;

// The CA file against which servers' certificates are checked (a setting of the program; empty: the system's CA
// certificates).
std::string FichierCALDAP();
void SetFichierCALDAP(std::string AChemin);

// The URL as the dialog normalises it: "LDAP://" (or "LDAPS://") then the rest, with a final "/"; empty for empty.
std::string NormaliserURLLDAP(std::string_view ATexte);
// The search filter of a user's fragment: "(objectclass=*)" alone for an empty one, else the fragment wrapped as an
// item of "(&(objectclass=*)(...))". Raises EErreurRechercheLDAP when the fragment is not one well-formed item.
std::string FiltreRechercheLDAP(std::string_view AFragment);
// Whether "(" + fragment + ")" is exactly one well-formed filter item (libldap's parser, and nothing after it).
bool FragmentFiltreLDAPValide(std::string_view AFragment);
// A value escaped for a filter (RFC 4515: "*", "(", ")", "\" and NUL as "\hh").
std::string EchapperValeurFiltreLDAP(std::string_view AValeur);

// The text of a first value by the syntax OID of its attribute; empty for syntaxes without text.
std::string TexteValeurLDAP(std::string_view ASyntaxe, std::string_view AValeur);

// One object class of a subschema: its names, superiors, MUST and MAY (libldap's parser of RFC 4512 descriptions).
struct TypeClasseLDAP {
  std::vector<std::string> Noms;
  std::vector<std::string> Superieures;
  std::vector<std::string> Obligatoires;
  std::vector<std::string> Facultatifs;
};
// False for a description that does not parse.
bool LireClasseLDAP(std::string_view ADescription, TypeClasseLDAP& AClasse);
// One attribute type: its names, superior and syntax OID (without length).
struct TypeAttributLDAP {
  std::vector<std::string> Noms;
  std::string Superieur;
  std::string Syntaxe;
};
bool LireAttributLDAP(std::string_view ADescription, TypeAttributLDAP& AAttribut);

// The columns of the chosen classes from the subschema's class descriptions: for each class in order, its MUST then
// its MAY (each followed by those of its superior classes), the attributes not yet chosen added as (class, name).
std::vector<TypeChampSelection> ColonnesDesClasses(const std::vector<std::string>& AClasses,
                                                   const std::vector<TypeClasseLDAP>& ASchema);

class TSourceImportLDAP : public TSourceImportAvecSelection {
  KORVO_CLASSE(TSourceImportLDAP, TSourceImportAvecSelection)
 public:
  // Nothing is contacted before the first listing or search.
  TSourceImportLDAP(std::string ALogin, std::string AFiltre, std::string ARacine, std::string AURLServeur,
                    std::string APassword);
  ~TSourceImportLDAP() override;
  TSourceImportLDAP(const TSourceImportLDAP&) = delete;
  TSourceImportLDAP& operator=(const TSourceImportLDAP&) = delete;

  bool ConnexionAnonyme() const { return FConnexionAnonyme; }
  void SetConnexionAnonyme(bool AValeur) { FConnexionAnonyme = AValeur; }
  // 0 or less: no limit (other than the bound of an import); more than 0: the search's size limit.
  void SetNombreLignes(int32_t AValeur) { FNombreLignes = AValeur; }
  int32_t NombreLignes() const { return FNombreLignes; }
  void SetFiltre(std::string AFiltre) { FFiltreRequete = std::move(AFiltre); }
  const std::string& Filtre() const { return FFiltreRequete; }
  // The CA file of this source; empty: FichierCALDAP().
  void SetFichierCA(std::string AChemin) { FFichierCA = std::move(AChemin); }
  const std::string& URLServeur() const { return FURLServeur; }
  const std::string& Racine() const { return FRacine; }

  // Adds to the list every object class of the entries under the root, each once.
  void ListerObjectClasses(TypeListeString& AListe);
  // The columns on offer and chosen become those of the classes in the directory's subschema.
  void InitialiserListeChamps(const std::vector<std::string>& AClasses);

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport& ACorresp) override;
  // The current entry's texts of the chosen columns, in order; empty when no entry is current.
  std::vector<std::string> GetEntreeCourante() const override;
  int32_t GetNumeroEntreeCourante() const override { return FNoLigne + 1; }
  // The current entry's text of an attribute (its first value), empty when it lacks it.
  std::string ValeurCourante(const std::string& AAttribut);
  // Warnings of the last run (values left empty, a search cut at the bound), for the report.
  const std::vector<std::string>& Avertissements() const { return FAvertissements; }

 private:
  struct TLdap;
  // Connects and binds; raises EErreurRechercheLDAP "Connexion impossible..." with the reason journaled.
  void Lier();
  // The syntax OID of an attribute (by the subschema, read once), empty when unknown.
  std::string SyntaxeDe(const std::string& AAttribut);
  void LireSchema();

  std::string FURLServeur;
  std::string FRacine;
  std::string FLogin;
  std::string FPassword;
  bool FConnexionAnonyme = false;
  std::string FFiltreRequete;
  int32_t FNombreLignes = 0;
  std::string FFichierCA;
  std::unique_ptr<TLdap> FLdap;
  bool FDonneesEnCours = false;
  int32_t FNoLigne = -1;
  std::vector<std::string> FAvertissements;
};

// The settings of an LDAP source in the dialogs and saved formats.
class TViewSourceImportLDAP : public TViewImportSource {
  KORVO_CLASSE(TViewSourceImportLDAP, TViewImportSource)
 public:
  std::string FURLServeur;
  std::string FRacine;
  TypeLoginChiffre FLogin;
  // Sealed under the installation key whenever it is set from a clear text.
  TypeMotDePasseChiffre FPwd;
  bool FAnonyme = false;
  TypeListeString FObjet;
  std::string FFiltre;
  bool FMemoPwd = false;

  TSourceImportLDAP* SourceLDAP() const { return dynamic_cast<TSourceImportLDAP*>(FSource); }
};

}  // namespace korvo
