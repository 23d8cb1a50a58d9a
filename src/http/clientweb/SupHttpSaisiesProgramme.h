// THttpSaisieProgramme (kind 3): a teacher's curricula from the web client, entered by himself from the teachers'
// space or by the secretariat for the teacher looked at: the documents uploaded with the entry (its flux
// dictionary), renamed or deleted documents, curricula, their teaching-service associations and their contents
// with the documents attached to them. The calls' failures are passed over, each with one journal line naming the
// article; an uploaded document that cannot be stored (no stream, a stream above the limit, a label that is no
// plain name) has its label in "Reponse" / "listeEchecsPJ". Main thread only.
#pragma once

#include <cstdint>

#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

class TNoeudXml;

class THttpSaisieProgramme : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieProgramme, THttpSaisie)
 public:
  // The largest uploaded document stored, by default.
  static constexpr int64_t kTailleMaxDocumentParDefaut = int64_t{20} << 20;

  THttpSaisieProgramme(TBaseXiZK* ABaseZK, TGestionnaireUtilitairesSaisieHttp* AUtilitaires, TXmlDonnee* AXmlDonnee,
                       int64_t ATailleMaxDocument = kTailleMaxDocumentParDefaut)
      : THttpSaisie(ABaseZK, AUtilitaires, AXmlDonnee), FTailleMaxDocument(ATailleMaxDocument) {}

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  void TraiterFichiers(TParametresHttpSaisie& AParametres, uint32_t AProfesseur);
  void TraiterDocuments(TNoeudXml ARacine);
  void TraiterProgramme(TNoeudXml AProgramme, uint32_t AProfesseur);
  void TraiterService(TNoeudXml AService, uint32_t AProgramme);
  void TraiterContenu(TNoeudXml AContenu, uint32_t AProgramme);

  int64_t FTailleMaxDocument;
};

}  // namespace korvo
