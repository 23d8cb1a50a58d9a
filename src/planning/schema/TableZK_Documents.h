// The documents attached to resources (each stored as an external file) and their links to programme contents, the
// saved print formats (templates and personal formats, each stored as an external file) and the translation
// changes (a default text and the text the base uses in its place).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "tables/XiClientServeur.h"

namespace korvo {

enum TypeGenreFormatImpression : uint8_t { GFI_Modele, GFI_FormatPerso };
BOOST_DESCRIBE_ENUM(TypeGenreFormatImpression, GFI_Modele, GFI_FormatPerso)

struct TypeDocumentJoint {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroFichierExterne = 0;
  std::string PathOriginalSurClient;  // where the file came from on the client machine
  friend bool operator==(const TypeDocumentJoint&, const TypeDocumentJoint&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDocumentJoint, (), (Ident, NumeroRessource, NumeroFichierExterne, PathOriginalSurClient))

struct TypeRelationDocumentJoint {
  uint32_t Ident = 0;
  uint32_t NumeroProgrammeContenu = 0;
  uint32_t NumeroDocumentJoint = 0;
  friend bool operator==(const TypeRelationDocumentJoint&, const TypeRelationDocumentJoint&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDocumentJoint, (), (Ident, NumeroProgrammeContenu, NumeroDocumentJoint))

struct TypeFormatImpression {
  uint32_t Ident = 0;
  std::string NomDuFormat;
  TypeGenreFormatImpression GenreFormat = GFI_Modele;
  uint32_t NumeroFichierExterne = 0;
  TDateTime DateModification;
  friend bool operator==(const TypeFormatImpression&, const TypeFormatImpression&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeFormatImpression, (),
                      (Ident, NomDuFormat, GenreFormat, NumeroFichierExterne, DateModification))

struct TypeModificationTraduction {
  uint32_t Ident = 0;
  std::string ValeurDefaut;
  std::string ValeurModifiee;
  friend bool operator==(const TypeModificationTraduction&, const TypeModificationTraduction&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeModificationTraduction, (), (Ident, ValeurDefaut, ValeurModifiee))

class TXiFichierExterne;
class TXiProgrammeContenu;
class TXiRessource;

class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint> {
  KORVO_CLASSE(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>)
 public:
  TXiDocumentJoint_Base(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessource = nullptr;
  TIndex* IndexFichierExterne = nullptr;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
  KORVO_CLASSE(TXiDocumentJoint, TXiDocumentJoint_Base)
 public:
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;
  ~TXiDocumentJoint() override;
  // "<identifier of the resource>\<file name>"; EExceptionArticleInexistant for a missing resource,
  // EExceptionNomFichierInvalide for a name that is not a plain file name.
  std::string CheminRelatifRessource(uint32_t ARessource, std::string_view ANomFichier);
};

class TXiRelationDocumentJoint_Base : public TXiClientServeur<TypeRelationDocumentJoint> {
  KORVO_CLASSE(TXiRelationDocumentJoint_Base, TXiClientServeur<TypeRelationDocumentJoint>)
 public:
  TXiRelationDocumentJoint_Base(TXiDocumentJoint* AXiDocumentJoint, TXiProgrammeContenu* AXiProgrammeContenu);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDocumentJoint* XiDocumentJoint = nullptr;
  TXiProgrammeContenu* XiProgrammeContenu = nullptr;
  TIndex* IndexDocumentContenu = nullptr;  // unique
  TIndex* IndexContenu = nullptr;
};

class TXiRelationDocumentJoint : public TXiRelationDocumentJoint_Base {
  KORVO_CLASSE(TXiRelationDocumentJoint, TXiRelationDocumentJoint_Base)
 public:
  using TXiRelationDocumentJoint_Base::TXiRelationDocumentJoint_Base;
  ~TXiRelationDocumentJoint() override;
};

class TXiFormatImpression_Base : public TXiClientServeur<TypeFormatImpression> {
  KORVO_CLASSE(TXiFormatImpression_Base, TXiClientServeur<TypeFormatImpression>)
 public:
  explicit TXiFormatImpression_Base(TXiFichierExterne* AXiFichierExterne);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiFichierExterne* XiFichierExterne = nullptr;
  TIndex* IndexGenreNom = nullptr;      // unique
  TIndex* IndexGenreDateNom = nullptr;  // unique; the most recently changed first
  TIndex* IndexFichierExterne = nullptr;
};

class TXiFormatImpression : public TXiFormatImpression_Base {
  KORVO_CLASSE(TXiFormatImpression, TXiFormatImpression_Base)
 public:
  using TXiFormatImpression_Base::TXiFormatImpression_Base;
  ~TXiFormatImpression() override;
  // The name as it stands when AAvecExtension, otherwise followed by ".mimp".
  static std::string NomFichierFormat(const std::string& ANom, bool AAvecExtension);
};

class TXiModificationTraduction : public TXiClientServeur<TypeModificationTraduction> {
  KORVO_CLASSE(TXiModificationTraduction, TXiClientServeur<TypeModificationTraduction>)
 public:
  TXiModificationTraduction();
  ~TXiModificationTraduction() override;
  void ApresConstruction() override;
  // The change of a default text; 0 when none.
  uint32_t ChercherParValeurDefaut(const std::string& AValeurDefaut);
  TIndex* IndexValeurDefaut = nullptr;  // unique
};

}  // namespace korvo
