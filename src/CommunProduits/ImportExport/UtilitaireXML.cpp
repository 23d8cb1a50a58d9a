#include "CommunProduits/ImportExport/UtilitaireXML.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

TRef<IErreurStatut> Echec(const TChaineRessource& AMessage, const std::string& ANom) {
  return CreerErreurStatut(Format(AMessage, {ANom}), StatutEchecXML);
}

void Tracer(TCustomTraceur* ATraceur, const std::string& ALigne) {
  if (ATraceur) ATraceur->TracerChaine(ALigne);
}

bool LireFichier(const std::string& ANom, std::string& AContenu) {
  std::ifstream f(ANom, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  AContenu = s.str();
  return !f.bad();
}

// Letters, digits and "-._~" as they are, every other byte as %XX.
std::string EchapperUrl(const std::string& ATexte) {
  static const char Hexa[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : ATexte) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += Hexa[c >> 4];
      r += Hexa[c & 15];
    }
  }
  return r;
}

// An XML name: a letter, "_", ":" or any non-ASCII byte first, then also digits, "-" and ".".
bool NomXmlValide(const std::string& ANom) {
  if (ANom.empty()) return false;
  for (size_t i = 0; i < ANom.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(ANom[i]);
    const bool debut = std::isalpha(c) || c == '_' || c == ':' || c >= 0x80;
    if (!(debut || (i > 0 && (std::isdigit(c) || c == '-' || c == '.')))) return false;
  }
  return true;
}

}  // namespace

TRef<IErreurStatut> TUtilitaireXML::VerifierExistanceFichier(const std::string& AFileName) {
  std::error_code err;
  if (std::filesystem::is_regular_file(AFileName, err)) return nullptr;
  return CreerErreurStatut(Format(UtilitaireXML_RS_FichierIntrouvable, {AFileName}), StatutFichierIntrouvable);
}

TRef<IErreurStatut> TUtilitaireXML::ChargerXML(const std::string& AFileName, TDocument& AXMLDocument,
                                               TCustomTraceur* ATraceur) {
  if (TRef<IErreurStatut> statut = VerifierExistanceFichier(AFileName)) {
    Tracer(ATraceur, statut->GetTexte());
    Tracer(ATraceur, LireChaine(UtilitaireXML_RS_InitialisationDocument));
    return statut;
  }
  std::string contenu;
  if (!LireFichier(AFileName, contenu)) {
    const std::string message = Format(UtilitaireXML_RS_ErreurChargement, {"lecture impossible", 0});
    Tracer(ATraceur, message);
    return CreerErreurStatut(message, StatutFichierIntrouvable);
  }
  TErreurAnalyseXml erreur;
  TDocument document = TDocumentXml::ChargerDetaille(contenu, erreur);
  if (!document) {
    Tracer(ATraceur, Format("ErreurStatut ligne %d", {erreur.Ligne}));
    Tracer(ATraceur, Format("Raison %s", {erreur.Raison}));
    Tracer(ATraceur, Format("Code %d ", {erreur.Code}));
    return CreerErreurStatut(Format(UtilitaireXML_RS_ErreurChargement, {erreur.Raison, erreur.Ligne}),
                             StatutFichierIntrouvable);
  }
  AXMLDocument = std::move(document);
  return nullptr;
}

TRef<IErreurStatut> TUtilitaireXML::ValiderXML(const TDocumentXml& AXMLDoc, const std::string& ASchemaFileName,
                                               TCustomTraceur* ATraceur) {
  if (TRef<IErreurStatut> statut = VerifierExistanceFichier(ASchemaFileName)) {
    Tracer(ATraceur, statut->GetTexte());
    return statut;
  }
  std::string schema;
  TErreurAnalyseXml erreur;
  TDocument docSchema;
  if (LireFichier(ASchemaFileName, schema)) docSchema = TDocumentXml::ChargerDetaille(schema, erreur);
  if (!docSchema || !docSchema->Racine()) {
    Tracer(ATraceur, LireChaine(UtilitaireXML_RS_SchemaNonAjoute));
    return CreerErreurStatut(LireChaine(UtilitaireXML_RS_StatutAjoutSchema) + "EXmlErreur", StatutEchecXML);
  }
  // The copy, its root declaring the schema's namespace when it declares none.
  const std::string espace = docSchema->Racine().Attribut("targetNamespace").value_or(std::string());
  std::string texte = AXMLDoc.Xml();
  TDocument copie = TDocumentXml::ChargerDetaille(texte, erreur);
  if (copie && copie->Racine() && !espace.empty()) {
    const std::string racine = copie->Racine().Xml();
    const std::string debut = racine.substr(0, racine.find('>'));
    if (debut.find("xmlns=") == std::string::npos) {
      copie->Racine().SetAttribut("xmlns", espace);
      copie = TDocumentXml::ChargerDetaille(copie->Xml(), erreur);
    }
  }
  if (!copie) {
    Tracer(ATraceur, Format("Erreur ligne %d", {erreur.Ligne}));
    Tracer(ATraceur, Format("Raison %s", {erreur.Raison}));
    Tracer(ATraceur, Format("Code %d ", {erreur.Code}));
    return CreerErreurStatut(Format(UtilitaireXML_RS_ErreurChargement, {erreur.Raison, 0}), StatutEchecXML);
  }
  if (!copie->ValiderSchema(schema, erreur)) {
    Tracer(ATraceur, Format("Erreur ligne %d", {erreur.Ligne}));
    Tracer(ATraceur, Format("Raison %s", {erreur.Raison}));
    Tracer(ATraceur, Format("Code %d ", {erreur.Code}));
    return CreerErreurStatut(Format(UtilitaireXML_RS_ErreurValidation, {erreur.Raison, erreur.Ligne}),
                             StatutFichierIntrouvable);
  }
  Tracer(ATraceur, LireChaine(UtilitaireXML_RS_ValideParSchema) + Fichier2Url(ASchemaFileName));
  return nullptr;
}

TNoeudXml TUtilitaireXML::InitialiserEnteteFichierExport(TDocumentXml& AXMLDoc, const std::string& ANomRoot,
                                                         const std::string& /*AVersionXML*/,
                                                         const std::string& AEncoding) {
  AXMLDoc.SetDeclaration(true, AEncoding, true);
  TNoeudXml racine = AXMLDoc.CreerElement(ANomRoot);
  AXMLDoc.SetRacine(racine);
  return racine;
}

TRef<IErreurStatut> TUtilitaireXML::GetXMLDocument(TDocument& AXMLDocument, const std::string& /*ADomVendor*/,
                                                   bool /*ALimitToMSXML3Et4*/) {
  try {
    AXMLDocument = std::make_unique<TDocumentXml>();
    return nullptr;
  } catch (const std::exception&) {
    return CreerErreurStatut(LireChaine(UtilitaireXML_RS_CreationDocument), StatutEchecXML);
  }
}

TRef<IErreurStatut> TUtilitaireXML::GetNombreTotalNoeudFils(TNoeudXml AXMLNode, int32_t& ANombre) {
  if (!AXMLNode) return CreerErreurStatut(LireChaine(UtilitaireXML_RS_InitialisationDocument), StatutEchecXML);
  // The attributes: libxml2 keeps them off the children list.
  if (AXMLNode.EstElement()) ANombre += static_cast<int32_t>(AXMLNode.Selectionner("@*").size());
  const std::vector<TNoeudXml> enfants = AXMLNode.Enfants();
  if (enfants.size() == 1 && enfants[0].EstTexte()) return nullptr;
  for (const TNoeudXml& enfant : enfants) {
    ++ANombre;
    if (TRef<IErreurStatut> statut = GetNombreTotalNoeudFils(enfant, ANombre)) return statut;
  }
  return nullptr;
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNode(TNoeudXml ANoeudXML, const std::string& ANom,
                                                   TNoeudXml& ANoeudResultat) {
  try {
    if (!ANoeudXML || !ANoeudXML.Document() || !NomXmlValide(ANom)) throw EXmlErreur(ANom);
    ANoeudResultat = ANoeudXML.AjouterEnfant(ANoeudXML.Document()->CreerElement(ANom));
    return nullptr;
  } catch (const std::exception&) {
    return Echec(UtilitaireXML_RS_AjoutNoeud, ANom);
  }
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNodeElement(TNoeudXml ANoeudXML, const std::string& ANom,
                                                          const std::string& AValeur) {
  try {
    if (!ANoeudXML || !ANoeudXML.Document() || !NomXmlValide(ANom)) throw EXmlErreur(ANom);
    ANoeudXML.AjouterEnfant(ANoeudXML.Document()->CreerElement(ANom)).SetTexte(AValeur);
    return nullptr;
  } catch (const std::exception&) {
    return Echec(UtilitaireXML_RS_AjoutElement, ANom);
  }
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNodeAttribut(TNoeudXml ANoeudXML, const std::string& ANom,
                                                           const std::string& AValeur) {
  try {
    if (!ANoeudXML || !ANoeudXML.EstElement() || !NomXmlValide(ANom)) throw EXmlErreur(ANom);
    ANoeudXML.SetAttribut(ANom, AValeur);
    return nullptr;
  } catch (const std::exception&) {
    return Echec(UtilitaireXML_RS_AjoutAttribut, ANom);
  }
}

std::string TUtilitaireXML::GetXMLAttributValue(TNoeudXml AXMLNode, const std::string& AXMLNodeName) {
  if (!AXMLNode || !AXMLNode.EstElement()) return {};
  return AXMLNode.Attribut(AXMLNodeName).value_or(std::string());
}

TRef<IErreurStatut> TUtilitaireXML::SupprimerNode(TNoeudXml ANoeudXML) {
  if (!ANoeudXML || !ANoeudXML.Parent())
    return Echec(UtilitaireXML_RS_SuppressionNoeud, ANoeudXML ? ANoeudXML.Nom() : "");
  ANoeudXML.Retirer();
  return nullptr;
}

std::string TUtilitaireXML::Fichier2Url(const std::string& AChaine) {
  std::string chemin = AChaine;
  for (char& c : chemin)
    if (c == '\\') c = '/';
  std::string r = "file:///";
  size_t debut = 0;
  if (chemin.size() >= 2 && chemin[1] == ':' && std::isalpha(static_cast<unsigned char>(chemin[0]))) {
    r += chemin.substr(0, 2);
    debut = 2;
  }
  // The parts between the slashes; the first "/" of a POSIX path is the one after "file://".
  std::vector<std::string> parties;
  std::string partie;
  for (size_t i = debut; i <= chemin.size(); ++i) {
    if (i == chemin.size() || chemin[i] == '/') {
      if (!partie.empty()) parties.push_back(partie);
      partie.clear();
    } else {
      partie += chemin[i];
    }
  }
  for (size_t i = 0; i < parties.size(); ++i) {
    std::string nom = parties[i], extension;
    if (i + 1 == parties.size()) {
      if (const size_t p = nom.rfind('.'); p != std::string::npos && p > 0) {
        extension = nom.substr(p);
        nom.erase(p);
      }
    }
    if (i > 0 || debut > 0) r += '/';
    r += EchapperUrl(nom) + extension;
  }
  return r;
}

}  // namespace korvo
