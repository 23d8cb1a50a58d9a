#include "planning/schema/TableZK_Documents.h"

#include "planning/schema/CheminRelatif.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource)
    : XiFichierExterne(AXiFichierExterne), XiRessource(AXiRessource) {}

TXiDocumentJoint::~TXiDocumentJoint() = default;

void TXiDocumentJoint_Base::ApresConstruction() {
  TXiClientServeur<TypeDocumentJoint>::ApresConstruction();
  IndexRessource = CreerIndex({"NumeroRessource"}, false);
  IndexFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
}

void TXiDocumentJoint_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDocumentJoint>::DeclarerReferencements();
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::string TXiDocumentJoint::CheminRelatifRessource(uint32_t ARessource, std::string_view ANomFichier) {
  XiRessource->ArticleExistant(ARessource);
  return CheminRelatifDIdent(XiRessource->IdentDeNumero(ARessource), ANomFichier);
}

TXiRelationDocumentJoint_Base::TXiRelationDocumentJoint_Base(TXiDocumentJoint* AXiDocumentJoint,
                                                             TXiProgrammeContenu* AXiProgrammeContenu)
    : XiDocumentJoint(AXiDocumentJoint), XiProgrammeContenu(AXiProgrammeContenu) {}

TXiRelationDocumentJoint::~TXiRelationDocumentJoint() = default;

void TXiRelationDocumentJoint_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDocumentJoint>::ApresConstruction();
  IndexDocumentContenu = CreerIndex({"NumeroDocumentJoint", "NumeroProgrammeContenu"}, true);
  IndexContenu = CreerIndex({"NumeroProgrammeContenu"}, false);
}

void TXiRelationDocumentJoint_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDocumentJoint>::DeclarerReferencements();
  DeclarerReference("NumeroDocumentJoint", XiDocumentJoint, false);
  DeclarerReference("NumeroProgrammeContenu", XiProgrammeContenu, false);
}

TXiFormatImpression_Base::TXiFormatImpression_Base(TXiFichierExterne* AXiFichierExterne)
    : XiFichierExterne(AXiFichierExterne) {}

TXiFormatImpression::~TXiFormatImpression() = default;

void TXiFormatImpression_Base::ApresConstruction() {
  TXiClientServeur<TypeFormatImpression>::ApresConstruction();
  IndexGenreNom = CreerIndex({"GenreFormat", "NomDuFormat"}, true);
  IndexGenreDateNom = CreerIndex({"GenreFormat", "!DateModification", "NomDuFormat"}, true);
  IndexFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
}

void TXiFormatImpression_Base::DeclarerReferencements() {
  TXiClientServeur<TypeFormatImpression>::DeclarerReferencements();
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, false);
}

std::string TXiFormatImpression::NomFichierFormat(const std::string& ANom, bool AAvecExtension) {
  return AAvecExtension ? ANom : ANom + ".mimp";
}

TXiModificationTraduction::TXiModificationTraduction() = default;
TXiModificationTraduction::~TXiModificationTraduction() = default;

void TXiModificationTraduction::ApresConstruction() {
  TXiClientServeur<TypeModificationTraduction>::ApresConstruction();
  IndexValeurDefaut = CreerIndex({"ValeurDefaut"}, true);
}

uint32_t TXiModificationTraduction::ChercherParValeurDefaut(const std::string& AValeurDefaut) {
  TypeModificationTraduction cle;
  cle.ValeurDefaut = AValeurDefaut;
  return IndexValeurDefaut->ChercherPremier(cle);
}

}  // namespace korvo
