#include "http/soap/InvocateurSoap.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "http/soap/CodecSoap.h"

namespace korvo {

namespace {

using soap::GenreSoap;
using soap::TGenreSoap;

std::string_view NomLocal(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }
std::string_view EspaceDe(const xmlNode* n) {
  return n->ns && n->ns->href ? std::string_view(reinterpret_cast<const char*>(n->ns->href)) : std::string_view();
}

xmlNode* PremierElement(xmlNode* n) {
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return c;
  return nullptr;
}
xmlNode* ElementSuivant(xmlNode* n) {
  for (xmlNode* c = n->next; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return c;
  return nullptr;
}

// The value of an attribute by local name, in no namespace (aEspace null) or in aEspace ("*": any).
std::optional<std::string> Attribut(const xmlNode* n, std::string_view nom, const char* espace = nullptr) {
  for (const xmlAttr* a = n->properties; a; a = a->next) {
    if (nom != reinterpret_cast<const char*>(a->name)) continue;
    const char* ns = a->ns && a->ns->href ? reinterpret_cast<const char*>(a->ns->href) : nullptr;
    const bool accepte =
        espace == nullptr ? ns == nullptr : (std::strcmp(espace, "*") == 0 || (ns && !std::strcmp(ns, espace)));
    if (!accepte) continue;
    std::string valeur;
    for (const xmlNode* c = a->children; c; c = c->next)
      if (c->content) valeur += reinterpret_cast<const char*>(c->content);
    return valeur;
  }
  return std::nullopt;
}

std::string Texte(const xmlNode* n) {
  // The common case, one text child, without a copy through libxml2's allocator.
  if (n->children && !n->children->next &&
      (n->children->type == XML_TEXT_NODE || n->children->type == XML_CDATA_SECTION_NODE))
    return n->children->content ? reinterpret_cast<const char*>(n->children->content) : std::string();
  xmlChar* contenu = xmlNodeGetContent(n);
  std::string texte = contenu ? reinterpret_cast<const char*>(contenu) : "";
  xmlFree(contenu);
  return texte;
}

std::string_view Tronquer(std::string_view s) { return s.size() > 64 ? s.substr(0, 64) : s; }

[[noreturn]] void Refuser(const TChaineRessource& message, std::initializer_list<TArgFormat> args = {}) {
  throw ESoapRequeteInvalide(Format(message, args));
}

// The depth of the element tree, refused beyond the bound (walked without recursion).
void VerifierProfondeur(xmlNode* racine) {
  int32_t profondeur = 1;
  xmlNode* n = racine;
  while (n) {
    if (profondeur > TInvocateurSoap::kProfondeurMax) Refuser(InvocateurSoap_RS_TropProfond);
    if (xmlNode* e = PremierElement(n)) {
      n = e;
      ++profondeur;
      continue;
    }
    while (n && n != racine && !ElementSuivant(n)) {
      n = n->parent;
      --profondeur;
    }
    n = n && n != racine ? ElementSuivant(n) : nullptr;
  }
}

struct TLecture {
  std::unordered_map<std::string, xmlNode*> Ids;
  std::unordered_set<const xmlNode*> Lus;
  const char* EspaceEncodage12 = kEspaceEncodageSoap12;
};

// Indexes the elements carrying an "id" (or SOAP 1.2's enc:id) below the body.
void IndexerIds(TLecture& l, xmlNode* corps) {
  std::vector<xmlNode*> pile{corps};
  while (!pile.empty()) {
    xmlNode* n = pile.back();
    pile.pop_back();
    for (xmlNode* c = PremierElement(n); c; c = ElementSuivant(c)) {
      std::optional<std::string> id = Attribut(c, "id");
      if (!id) id = Attribut(c, "id", kEspaceEncodageSoap12);
      if (id && !l.Ids.emplace(*id, c).second) Refuser(InvocateurSoap_RS_IdentifiantRepete, {Tronquer(*id)});
      pile.push_back(c);
    }
  }
}

// The element that holds the value: the element itself, or the target of its href (SOAP 1.1) or enc:ref
// (SOAP 1.2), read once.
xmlNode* Resoudre(TLecture& l, xmlNode* n) {
  for (;;) {
    std::optional<std::string> ref = Attribut(n, "href");
    if (ref) {
      if (ref->empty() || (*ref)[0] != '#') Refuser(InvocateurSoap_RS_ReferenceInconnue, {Tronquer(*ref)});
      ref->erase(0, 1);
    } else {
      ref = Attribut(n, "ref", kEspaceEncodageSoap12);
      if (!ref) return n;
    }
    const auto it = l.Ids.find(*ref);
    if (it == l.Ids.end()) Refuser(InvocateurSoap_RS_ReferenceInconnue, {Tronquer(*ref)});
    if (!l.Lus.insert(it->second).second) Refuser(InvocateurSoap_RS_ReferenceRepetee, {Tronquer(*ref)});
    n = it->second;
  }
}

bool EstNul(const xmlNode* n) {
  const std::optional<std::string> nil = Attribut(n, "nil", soap::kEspaceXsi);
  return nil && (*nil == "true" || *nil == "1");
}

void Lire(TLecture& l, xmlNode* n, const TInfoType* t, void* v, std::string_view nom, int32_t profondeur) {
  if (profondeur > TInvocateurSoap::kProfondeurMax) Refuser(InvocateurSoap_RS_TropProfond);
  n = Resoudre(l, n);
  if (EstNul(n)) return;
  switch (GenreSoap(t)) {
    case TGenreSoap::Octets: {
      const std::string texte = Texte(n);
      if (!soap::DepuisBase64(texte, *static_cast<std::vector<uint8_t>*>(v)))
        Refuser(InvocateurSoap_RS_ValeurInvalide, {nom, Tronquer(texte)});
      return;
    }
    case TGenreSoap::Tableau: {
      size_t nombre = 0;
      for (xmlNode* c = PremierElement(n); c; c = ElementSuivant(c))
        if (++nombre > TInvocateurSoap::kElementsTableauMax) Refuser(InvocateurSoap_RS_TableauTropGrand, {nom});
      t->RedimensionnerVecteur(v, nombre);
      const TInfoType* e = t->TypeElement();
      size_t i = 0;
      for (xmlNode* c = PremierElement(n); c; c = ElementSuivant(c), ++i)
        Lire(l, c, e, t->ElementVecteur(v, i), nom, profondeur + 1);
      return;
    }
    case TGenreSoap::Enregistrement: {
      for (xmlNode* c = PremierElement(n); c; c = ElementSuivant(c)) {
        const std::string_view local = NomLocal(c);
        const TInfoChampType* champ = nullptr;
        for (const TInfoChampType& x : t->Champs)
          if (x.Nom == local) champ = &x;
        for (const TInfoChampType& x : t->Champs)
          if (!champ && EgalesSansCasseAscii(x.Nom, local)) champ = &x;
        // A member the record does not have is left aside.
        if (champ) Lire(l, c, champ->Type(), static_cast<char*>(v) + champ->Offset, champ->Nom, profondeur + 1);
      }
      return;
    }
    default: {
      const std::string texte = Texte(n);
      if (!soap::LireSimple(t, texte, v)) Refuser(InvocateurSoap_RS_ValeurInvalide, {nom, Tronquer(texte)});
      return;
    }
  }
}

// The values of one call, in frame order, destroyed with it.
class TCadre {
 public:
  explicit TCadre(const TMethodeSoap& m) {
    FValeurs.reserve(m.Parametres.size());
    for (const TParametreSoap& p : m.Parametres) {
      void* v = ::operator new(std::max<size_t>(static_cast<size_t>(p.Type->Taille), 1),
                               std::align_val_t(alignof(std::max_align_t)));
      try {
        p.Type->Construire(v);
      } catch (...) {
        ::operator delete(v, std::align_val_t(alignof(std::max_align_t)));
        throw;
      }
      FValeurs.push_back({v, p.Type});
    }
  }
  ~TCadre() {
    for (auto& [v, t] : FValeurs) {
      t->Detruire(v);
      ::operator delete(v, std::align_val_t(alignof(std::max_align_t)));
    }
  }
  TCadre(const TCadre&) = delete;
  TCadre& operator=(const TCadre&) = delete;
  void* operator[](size_t i) const { return FValeurs[i].first; }
  std::vector<void*> Pile() const {
    std::vector<void*> pile;
    pile.reserve(FValeurs.size());
    for (const auto& valeur : FValeurs) pile.push_back(valeur.first);
    return pile;
  }

 private:
  std::vector<std::pair<void*, const TInfoType*>> FValeurs;
};

std::string_view SansGuillemets(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.remove_suffix(1);
  return s;
}

void OuvrirEnveloppe(std::string& s, TVersionSoap version, bool encode, std::string_view espaceTypes) {
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<soapenv:Envelope xmlns:soapenv=\"";
  s += version == TVersionSoap::Soap12 ? kEspaceEnveloppeSoap12 : kEspaceEnveloppeSoap11;
  s += "\" xmlns:xsd=\"";
  s += soap::kEspaceXsd;
  s += "\" xmlns:xsi=\"";
  s += soap::kEspaceXsi;
  if (encode) {
    s += "\" xmlns:soapenc=\"";
    s += version == TVersionSoap::Soap12 ? kEspaceEncodageSoap12 : kEspaceEncodageSoap11;
  }
  s += "\" xmlns:ns1=\"";
  soap::AjouterTexteXml(s, espaceTypes, true);
  s += "\"><soapenv:Body>";
}

void FermerEnveloppe(std::string& s) { s += "</soapenv:Body></soapenv:Envelope>"; }

}  // namespace

TReponseSoap TInvocateurSoap::Dispatcher(std::string_view aAction, std::string_view aCorps,
                                         TVersionSoap aVersionIndiquee) const {
  if (aCorps.size() > kTailleMaxCorps) Refuser(InvocateurSoap_RS_CorpsTropGrand);
  // A body that does not parse escapes to the handler, which answers its own fault.
  const std::unique_ptr<TDocumentXml> document = TDocumentXml::Charger(aCorps);
  TReponseSoap reponse;
  reponse.Version = aVersionIndiquee;
  try {
    xmlNode* enveloppe = xmlDocGetRootElement(static_cast<xmlDoc*>(document->Natif()));
    if (!enveloppe) Refuser(InvocateurSoap_RS_EnveloppeAttendue);
    VerifierProfondeur(enveloppe);
    const std::string_view espace = EspaceDe(enveloppe);
    if (NomLocal(enveloppe) != "Envelope" || (espace != kEspaceEnveloppeSoap11 && espace != kEspaceEnveloppeSoap12))
      Refuser(InvocateurSoap_RS_EnveloppeAttendue);
    reponse.Version = espace == kEspaceEnveloppeSoap12 ? TVersionSoap::Soap12 : TVersionSoap::Soap11;
    const char* espaceEnveloppe =
        reponse.Version == TVersionSoap::Soap12 ? kEspaceEnveloppeSoap12 : kEspaceEnveloppeSoap11;
    xmlNode* corps = nullptr;
    for (xmlNode* c = PremierElement(enveloppe); c && !corps; c = ElementSuivant(c)) {
      if (EspaceDe(c) != espace) continue;
      if (NomLocal(c) == "Body") {
        corps = c;
      } else if (NomLocal(c) == "Header") {
        // No header block is understood here: one that must be is refused.
        for (xmlNode* h = PremierElement(c); h; h = ElementSuivant(h)) {
          const std::optional<std::string> doit = Attribut(h, "mustUnderstand", espaceEnveloppe);
          if (doit && (*doit == "1" || *doit == "true"))
            Refuser(InvocateurSoap_RS_EnteteNonCompris, {Tronquer(NomLocal(h))});
        }
      }
    }
    xmlNode* operation = PremierElement(corps);
    if (!operation) Refuser(InvocateurSoap_RS_CorpsVide);

    const TPortSoap* port = FRegistre.PortDEspace(EspaceDe(operation));
    std::string_view action = SansGuillemets(aAction);
    if (!port && !action.empty()) port = FRegistre.PortDEspace(action.substr(0, action.find('#')));
    if (!port) {
      const std::string_view nomEspace = EspaceDe(operation).empty() ? action : EspaceDe(operation);
      Refuser(InvocateurSoap_RS_PortInconnu, {Tronquer(nomEspace)});
    }
    const TMethodeSoap* methode = port->Methode(NomLocal(operation));
    if (!methode) Refuser(InvocateurSoap_RS_MethodeInconnue, {Tronquer(NomLocal(operation)), port->NomInterface});

    TLecture lecture;
    IndexerIds(lecture, corps);
    TCadre cadre(*methode);
    const std::vector<TParametreSoap>& parametres = methode->Parametres;
    std::vector<xmlNode*> arguments;
    for (xmlNode* c = PremierElement(operation); c; c = ElementSuivant(c)) arguments.push_back(c);
    // By accessor name first, then the others in order to the parameters still unfilled.
    std::vector<bool> rempli(parametres.size(), false);
    std::vector<bool> place(arguments.size(), false);
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string_view local = NomLocal(arguments[i]);
      size_t trouve = parametres.size();
      for (size_t j = 0; j < parametres.size() && trouve == parametres.size(); ++j)
        if (parametres[j].Entree && !rempli[j] && parametres[j].Nom == local) trouve = j;
      for (size_t j = 0; j < parametres.size() && trouve == parametres.size(); ++j)
        if (parametres[j].Entree && !rempli[j] && EgalesSansCasseAscii(parametres[j].Nom, local)) trouve = j;
      if (trouve == parametres.size()) {
        // An output-only parameter sent by the client carries nothing.
        for (const TParametreSoap& p : parametres)
          if (!p.Entree && p.Nom == local) place[i] = true;
        continue;
      }
      rempli[trouve] = true;
      place[i] = true;
      Lire(lecture, arguments[i], parametres[trouve].Type, cadre[trouve], parametres[trouve].Nom, 3);
    }
    size_t suivant = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
      if (place[i]) continue;
      while (suivant < parametres.size() && (!parametres[suivant].Entree || rempli[suivant])) ++suivant;
      if (suivant == parametres.size())
        Refuser(InvocateurSoap_RS_ArgumentInconnu, {Tronquer(NomLocal(arguments[i])), methode->Nom});
      rempli[suivant] = true;
      Lire(lecture, arguments[i], parametres[suivant].Type, cadre[suivant], parametres[suivant].Nom, 3);
    }

    const std::vector<void*> pile = cadre.Pile();
    port->Invoquer(methode->Indice, pile.data());

    const bool encode = !port->Litteral();
    soap::TModeEcritureSoap mode;
    mode.Encode = encode;
    mode.Soap12 = reponse.Version == TVersionSoap::Soap12;
    std::string& s = reponse.Texte;
    s.reserve(1024);
    OuvrirEnveloppe(s, reponse.Version, encode, FRegistre.EspaceTypes());
    s += "<ns2:";
    s += methode->Nom;
    s += "Response xmlns:ns2=\"";
    soap::AjouterTexteXml(s, port->EspaceDeNoms, true);
    s += '"';
    if (encode) {
      s += " soapenv:encodingStyle=\"";
      s += mode.Soap12 ? kEspaceEncodageSoap12 : kEspaceEncodageSoap11;
      s += '"';
    }
    s += '>';
    for (size_t i = 0; i < parametres.size(); ++i)
      if (parametres[i].Sortie) soap::EcrireValeur(s, parametres[i].Nom, parametres[i].Type, cadre[i], mode);
    s += "</ns2:";
    s += methode->Nom;
    s += "Response>";
    FermerEnveloppe(s);
  } catch (const ERemotableException& e) {
    reponse.Faute = true;
    reponse.Texte = Faute(reponse.Version, false, e.Message(), &e, FRegistre.EspaceTypes());
  } catch (const ESoapRequeteInvalide& e) {
    reponse.Faute = true;
    reponse.Texte = Faute(reponse.Version, true, e.Message());
  } catch (const std::exception& e) {
    reponse.Faute = true;
    reponse.Texte = Faute(reponse.Version, false, e.what());
  }
  return reponse;
}

std::string TInvocateurSoap::Faute(TVersionSoap aVersion, bool aClient, std::string_view aMessage,
                                   const ERemotableException* aException, std::string_view aEspaceTypes) {
  std::string detail;
  if (aException) {
    const std::string nom(aException->NomClasse());
    detail = "<ns1:" + nom + " xmlns:ns1=\"";
    soap::AjouterTexteXml(detail, aEspaceTypes, true);
    detail += "\" xmlns:xsi=\"" + std::string(soap::kEspaceXsi) + "\" xmlns:xsd=\"" + soap::kEspaceXsd +
              "\" xsi:type=\"ns1:" + nom + "\">";
    if (const TInfoType* t = aException->TypeProprietes()) {
      soap::TModeEcritureSoap mode;
      mode.Soap12 = aVersion == TVersionSoap::Soap12;
      for (const TInfoChampType& c : t->Champs) {
        try {
          soap::EcrireValeur(detail, c.Nom, c.Type(),
                             static_cast<const char*>(aException->ValeurProprietes()) + c.Offset, mode);
        } catch (const std::exception&) {
          // A property that cannot be written (a date out of range) is left out of the detail.
        }
      }
    }
    detail += "</ns1:" + nom + ">";
  }
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  if (aVersion == TVersionSoap::Soap11) {
    s += "<soapenv:Envelope xmlns:soapenv=\"";
    s += kEspaceEnveloppeSoap11;
    s += "\" >\r\n  <soapenv:Body>\r\n    <soapenv:Fault>\r\n      <faultcode>";
    s += aClient ? "soapenv:Client" : "soapenv:Server";
    s += "</faultcode>\r\n      <faultstring>";
    soap::AjouterTexteXml(s, aMessage);
    s += "</faultstring>\r\n";
    if (!detail.empty()) s += "      <detail>" + detail + "</detail>\r\n";
    s += "    </soapenv:Fault>\r\n  </soapenv:Body>\r\n</soapenv:Envelope>";
  } else {
    s += "<env:Envelope xmlns:env=\"";
    s += kEspaceEnveloppeSoap12;
    s += "\" >\r\n  <env:Body>\r\n    <env:Fault>\r\n      <env:Code>\r\n        <env:Value>";
    s += aClient ? "env:Sender" : "env:Receiver";
    s += "</env:Value>\r\n      </env:Code>\r\n      <env:Reason>\r\n        <env:Text xml:lang=\"fr\">";
    soap::AjouterTexteXml(s, aMessage);
    s += "</env:Text>\r\n      </env:Reason>\r\n";
    if (!detail.empty()) s += "      <env:Detail>" + detail + "</env:Detail>\r\n";
    s += "    </env:Fault>\r\n  </env:Body>\r\n</env:Envelope>";
  }
  return s;
}

}  // namespace korvo
