// The XML operations of the engine: loading a file with its error, validating against a schema file, creating a
// document with its root, a few node operations, and the file URL of a path. Failures are TErreurStatut results
// (nil on success): status 132 for a missing file or an invalid document, 68 otherwise.
// Nothing outside the document is ever read while parsing or validating: no DTD, no external entity, no schema
// import, no network.
// Threads: any; the documents belong to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ErreurStatut.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

KORVO_RS(UtilitaireXML, FichierIntrouvable, "Le fichier %s n'existe pas ou ne se trouve pas dans ce répertoire.");
KORVO_RS(UtilitaireXML, ErreurChargement, "Erreur lors du chargement du fichier : %s à la ligne %d");
KORVO_RS(UtilitaireXML, ErreurValidation, "Le fichier n'est pas valide : %s à la ligne %d");
KORVO_RS(UtilitaireXML, InitialisationDocument, "L'initialisation du document a échoué");
KORVO_RS(UtilitaireXML, CreationDocument, "Impossible de créer un objet IXMLDocument");
KORVO_RS(UtilitaireXML, AjoutNoeud, "L'ajout du noeud %s à échoué");
KORVO_RS(UtilitaireXML, AjoutElement, "L'ajout de l'element %s à échoué");
KORVO_RS(UtilitaireXML, AjoutAttribut, "L'ajout de l'attribut %s à échoué");
KORVO_RS(UtilitaireXML, SuppressionNoeud, "La suppression de l'element %s à échoué");
KORVO_RS(UtilitaireXML, StatutAjoutSchema, "Statut dans l'ajout du schema : ");
KORVO_RS(UtilitaireXML, SchemaNonAjoute, "Le schéma n'a pas pu étre ajouté");
KORVO_RS(UtilitaireXML, ValideParSchema, "Validé par le schéma : ");

class TUtilitaireXML : public TClasseNonInstanciable {
 public:
  using TDocument = std::unique_ptr<TDocumentXml>;

  // Loads the file into a new document (AXMLDocument unchanged on failure).
  static TRef<IErreurStatut> ChargerXML(const std::string& AFileName, TDocument& AXMLDocument,
                                        TCustomTraceur* ATraceur = nullptr);
  // Validates a copy of the document against the schema file read from disk. A schema with a target namespace
  // applies to a document whose root declares none, as if the root declared it.
  static TRef<IErreurStatut> ValiderXML(const TDocumentXml& AXMLDoc, const std::string& ASchemaFileName,
                                        TCustomTraceur* ATraceur = nullptr);
  static TRef<IErreurStatut> VerifierExistanceFichier(const std::string& AFileName);
  // Sets the declaration (version "1.0" only; standalone) and creates the root element, made the document element.
  static TNoeudXml InitialiserEnteteFichierExport(TDocumentXml& AXMLDoc, const std::string& ANomRoot,
                                                  const std::string& AVersionXML = "1.0",
                                                  const std::string& AEncoding = "UTF-8");
  // A new empty document whatever vendor is named (the one XML library serves them all).
  static TRef<IErreurStatut> GetXMLDocument(TDocument& AXMLDocument, const std::string& ADomVendor = {},
                                            bool ALimitToMSXML3Et4 = false);
  // Adds the node's attributes and child nodes, recursively; a node whose only child is a text counts only its
  // attributes.
  static TRef<IErreurStatut> GetNombreTotalNoeudFils(TNoeudXml AXMLNode, int32_t& ANombre);
  static TRef<IErreurStatut> AjouterXMLNode(TNoeudXml ANoeudXML, const std::string& ANom, TNoeudXml& ANoeudResultat);
  static TRef<IErreurStatut> AjouterXMLNodeElement(TNoeudXml ANoeudXML, const std::string& ANom,
                                                   const std::string& AValeur);
  static TRef<IErreurStatut> AjouterXMLNodeAttribut(TNoeudXml ANoeudXML, const std::string& ANom,
                                                    const std::string& AValeur);
  // Empty when absent.
  static std::string GetXMLAttributValue(TNoeudXml AXMLNode, const std::string& AXMLNodeName);
  static TRef<IErreurStatut> SupprimerNode(TNoeudXml ANoeudXML);
  // "file:///" then the drive ("C:") when there is one, each folder and the file's name escaped for a URL, then the
  // extension as it stands; "\" is read as "/". Absolute POSIX paths give "file:///home/...".
  static std::string Fichier2Url(const std::string& AChaine);
};

}  // namespace korvo
