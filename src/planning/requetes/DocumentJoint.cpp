#include "planning/requetes/DocumentJoint.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/CheminConfine.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo {

namespace {

// The document's external file, or null when it does not exist; raises for a missing document.
const TypeFichierExterne* FichierDuDocument(TBaseXiZK& ABase, uint32_t ANumero) {
  const uint32_t fichier = ABase.XiDocumentJoint->ArticleExistant(ANumero)->Contenu.NumeroFichierExterne;
  return ABase.XiFichierExterne->Contenu(fichier);
}

}  // namespace

std::vector<uint32_t> TDocumentJoint::ListeDocumentsJointsDeRessource(uint32_t ANumeroRessource) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeDocumentJoint cle;
  cle.NumeroRessource = ANumeroRessource;
  return base.XiDocumentJoint->IndexRessource->ChercherNumeros(cle, 1).Items();
}

bool TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(uint32_t ANumeroProfesseur,
                                                          const std::string& ANomDocumentJoint) {
  TBaseXiZK& base = BaseZKEnCours();
  const std::string chemin = base.XiDocumentJoint->CheminRelatifRessource(ANumeroProfesseur, ANomDocumentJoint);
  return base.XiFichierExterne->ChercherParGenreEtChemin(GenreFichierDocumentJoint, chemin) != 0;
}

std::string TDocumentJoint::StrNomDocument(uint32_t ANumero) {
  TBaseXiZK& base = BaseZKEnCours();
  return base.XiFichierExterne->GetNomFichier(
      base.XiDocumentJoint->ArticleExistant(ANumero)->Contenu.NumeroFichierExterne);
}

std::string TDocumentJoint::StrDocumentsJointsRessourceNumero(uint32_t ANumeroRessource) {
  std::string texte;
  for (const uint32_t document : ListeDocumentsJointsDeRessource(ANumeroRessource)) {
    if (!texte.empty()) texte += ", ";
    texte += StrNomDocument(document);
  }
  return texte;
}

std::string TDocumentJoint::CheminRelatifDocument(uint32_t ANumero, bool AAvecRepertoireGenre) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeFichierExterne* fichier = FichierDuDocument(base, ANumero);
  if (!fichier) return {};
  std::string normalise;
  if (!NormaliserCheminRelatif(fichier->CheminRelatif, normalise))
    throw Exception(Format(DocumentJoint_RS_CheminRefuse, {ANumero, fichier->CheminRelatif}));
  if (!AAvecRepertoireGenre) return fichier->CheminRelatif;
  IConfigurationFichierExterne* configuration = base.XiFichierExterne->GetConfiguration();
  const TInfosGenreFichierExterne* infos = configuration ? configuration->GetInfosGenre(fichier->Genre) : nullptr;
  if (!infos || infos->FSousRepertoireGenre.empty()) return fichier->CheminRelatif;
  return infos->FSousRepertoireGenre + "\\" + fichier->CheminRelatif;
}

int64_t TDocumentJoint::TailleFichier(uint32_t ANumero) {
  const TypeFichierExterne* fichier = FichierDuDocument(BaseZKEnCours(), ANumero);
  return fichier ? fichier->Taille : 0;
}

uint32_t TDocumentJoint::RangDocumentJoint(uint32_t ANumero) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t fichier = base.XiDocumentJoint->ArticleExistant(ANumero)->Contenu.NumeroFichierExterne;
  if (!base.XiFichierExterne->Contenu(fichier)) return 0;
  return static_cast<uint32_t>(base.XiFichierExterne->IndexGenreChemin->RangDeNumero(fichier));
}

std::vector<uint32_t> DocumentsDuContenu(uint32_t ANumeroContenu) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeRelationDocumentJoint cle;
  cle.NumeroProgrammeContenu = ANumeroContenu;
  std::vector<uint32_t> documents;
  for (const uint32_t lien : base.XiRelationDocumentJoint->IndexContenu->ChercherNumeros(cle, 1).Items())
    documents.push_back(base.XiRelationDocumentJoint->Contenu(lien)->NumeroDocumentJoint);
  return documents;
}

}  // namespace korvo
