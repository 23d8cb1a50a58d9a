// The documents attached to resources (each an external file of the base) and the documents linked to a programme
// content. They read the planning base in use (BaseZKEnCours). A document number that names no document raises the
// table's EExceptionArticleInexistant; a document whose external file is missing answers an empty name or path and
// a size of 0. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(DocumentJoint, CheminRefuse,
         "Document joint %u : chemin de fichier externe refusé (hors de son répertoire) : %s");

// The genre of the external files of attached documents.
inline constexpr uint32_t GenreFichierDocumentJoint = 1;

class TDocumentJoint {
 public:
  TDocumentJoint() = delete;
  // The resource's documents in the order of the table's resource key.
  static std::vector<uint32_t> ListeDocumentsJointsDeRessource(uint32_t ANumeroRessource);
  // Whether an attached-document file has the path the table builds for that resource and name; raises
  // EExceptionNomFichierInvalide for a name that is not a plain file name ("..", "a/b", "\\x", ...) and
  // EExceptionArticleInexistant for a missing resource.
  static bool IlYAUnDocumentJointDeProfesseurEtNom(uint32_t ANumeroProfesseur, const std::string& ANomDocumentJoint);
  // The file-name part of the document's file path.
  static std::string StrNomDocument(uint32_t ANumero);
  // The names of the resource's documents, in list order, joined by ", ".
  static std::string StrDocumentsJointsRessourceNumero(uint32_t ANumeroRessource);
  // The relative path of the document's file (under the folder of its genre, "DocJoint\\...", when asked). A stored
  // path that would lead out of its folder (absolute, or with a ".." part) raises, naming the document.
  static std::string CheminRelatifDocument(uint32_t ANumero, bool AAvecRepertoireGenre);
  static int64_t TailleFichier(uint32_t ANumero);
  // The position (from 1) of the document's file in the external-file index (genre, path); 0 without a file.
  static uint32_t RangDocumentJoint(uint32_t ANumero);
};

// The documents linked to the programme content, in the order of the link table's content key.
std::vector<uint32_t> DocumentsDuContenu(uint32_t ANumeroContenu);

}  // namespace korvo
