// TUtilitaireDeclarationFichiersInternet: the walk of the XML declarations of a set of web files (the main
// declaration with its product, search folders, spaces and file declarations; each file declaration with its files)
// and the inheritance of the filter attributes from node to node, with the space expressions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "http/Type_GenreCommandeFichierInternet.h"

namespace korvo {

// The build whose files are taken.
enum class TypeInclusionDebug : uint8_t { TID_Debug = 0, TID_Prod = 1 };

// Set of TypeInclusionDebug (bit per value).
struct TypeInclusionsDebug {
  uint8_t Bits = 0b11;
  bool Contient(TypeInclusionDebug AInclusion) const { return (Bits >> static_cast<uint8_t>(AInclusion)) & 1u; }
  static TypeInclusionsDebug Seule(TypeInclusionDebug AInclusion) {
    return {static_cast<uint8_t>(1u << static_cast<uint8_t>(AInclusion))};
  }
};

// The attributes in force at a node; each child starts from a copy of its parent's.
struct TypeFiltreInfosFichier {
  std::string Media;
  std::string Progression;
  std::string Regroupement;
  std::string RegroupementJS;
  std::string RegroupementCSS;
  bool IgnorerOffuscation = false;
  TypeGenreCommandeFichierInternet Commande = TypeGenreCommandeFichierInternet::CommandeFichierInternet_Ignorer;
  TypeInclusionsDebug InclusionsDebug;
  TypeGenresEspace GenresEspace;
};

// Search folders, relative to the base folder.
using TListeChemins = std::vector<std::string>;

// A relative path with "\" or "/" separators that stays below its base: not empty, not absolute (no leading
// separator, no drive), no ".." component, no NUL. Answers it with "/" separators and without "." components.
bool NormaliserCheminWeb(std::string_view ARelatif, std::string& ANormalise);

class TUtilitaireDeclarationFichiersInternet : public TObjet {
  KORVO_CLASSE(TUtilitaireDeclarationFichiersInternet, TObjet)
 public:
  // AChemin: the base folder (the program's folder when empty); ANomFichier: the main declaration below
  // "wwwroot\"; ANomInstance: the prefix of the resources.
  TUtilitaireDeclarationFichiersInternet(std::string_view ANomFichier, std::string_view ANomInstance,
                                         std::string_view AChemin, bool AFichiersDebug);
  ~TUtilitaireDeclarationFichiersInternet() override;
  TUtilitaireDeclarationFichiersInternet(const TUtilitaireDeclarationFichiersInternet&) = delete;
  TUtilitaireDeclarationFichiersInternet& operator=(const TUtilitaireDeclarationFichiersInternet&) = delete;

  const std::string& IdProduit() const { return FIdProduit; }
  const TListeChemins& ListeChemins() const { return FListeChemins; }
  const std::map<std::string, uint8_t>& ListeEspaces() const { return FListeEspaces; }
  const std::map<std::string, TypeGenresEspace>& ListeGroupes() const { return FListeGroupes; }
  // Every declared space.
  TypeGenresEspace TousLesEspaces() const;
  // The spaces of a space expression ("A+B-C"); an unknown name gives none.
  TypeGenresEspace EvaluerExpressionEspaces(std::string_view AExpression) const;

 protected:
  // The document of a file on disk (raises EXmlErreur when it does not parse).
  virtual std::unique_ptr<TDocumentXml> OuvrirDonneeXml(const std::string& AChemin);
  // The whole load: the main declaration, then each file declaration.
  virtual void Charger();
  // The root of a declaration named by its relative path, checked against ACRC when given; null when it cannot
  // be read (then listed by the implementation). ADocument keeps the document alive. APrincipale: the main
  // declaration (read below the base folder, unchecked).
  virtual TNoeudXml LireRacine(const std::string& ACheminRelatif, const std::string* ACRC, bool APrincipale,
                               std::unique_ptr<TDocumentXml>& ADocument);
  virtual void ChargerDeclaration(TNoeudXml ANoeud, const std::string& ACheminRelatif,
                                  const TypeFiltreInfosFichier& AFiltre) = 0;
  // The root of a file declaration: its attributes, then each "fichier".
  virtual void TraiterFichiers(TNoeudXml ARacine, const TypeFiltreInfosFichier& AFiltre);
  // A "fichier" left out (product or build).
  virtual void FichierIgnore(TNoeudXml) {}
  // A "fichier" whose filter holds: declares its files.
  virtual bool TraiterFichier(TNoeudXml ANoeud, const TypeFiltreInfosFichier& AFiltre) = 0;

  // The filter of a node: AParent with the node's filter attributes (and its spaces when AAvecEspaces).
  TypeFiltreInfosFichier FusionnerFiltre(TNoeudXml ANoeud, const TypeFiltreInfosFichier& AParent,
                                         bool AAvecEspaces) const;
  // The product condition of an element (attribute "produit").
  bool ProduitConcerne(TNoeudXml ANoeud) const;
  // Empties what the load filled (product, folders, spaces, groups, counter).
  void ViderDeclarations();
  // Disk mode: the file below a search folder; false when none holds it or the name leaves the base folder.
  bool TrouverFichierDansChemins(const std::string& ANomRelatif, std::string& ANomComplet) const;
  // The path below the base folder, or false when it leaves it (also through a link).
  bool CheminSousBase(const std::string& ARelatif, std::string& AComplet) const;
  // Called for a search folder that leaves the base folder.
  virtual void CheminRefuse(const std::string&) {}

  std::string FIdProduit;
  TListeChemins FListeChemins;
  std::map<std::string, uint8_t> FListeEspaces;
  std::map<std::string, TypeGenresEspace> FListeGroupes;
  TypeInclusionDebug FModeFichiersDebug;
  std::string FChemin;
  std::string FNomInstance;
  std::string FNomFichier;
  int32_t FNombreFichiers = 0;
  bool FCheminsImposes = false;
};

}  // namespace korvo
