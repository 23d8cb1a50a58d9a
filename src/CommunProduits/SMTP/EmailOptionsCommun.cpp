#include "CommunProduits/SMTP/EmailOptionsCommun.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace korvo {

namespace {

constexpr const char* CleDestinataires = "EmailsDestinataires";
constexpr const char* CleContenu = "ContenuMailCommun";

// The number of a "No<i>" name; the largest value for any other name, so that those come last.
uint64_t NumeroDe(std::string_view nom) {
  uint64_t n = 0;
  if (nom.size() > 2 && nom.starts_with("No")) {
    const auto [fin, erreur] = std::from_chars(nom.data() + 2, nom.data() + nom.size(), n);
    if (erreur == std::errc() && fin == nom.data() + nom.size()) return n;
  }
  return std::numeric_limits<uint64_t>::max();
}

std::string Chemin(std::string_view a, std::string_view b) { return std::string(a) + "." + std::string(b); }

}  // namespace

bool TTableEmailDestinataires::AjouterElement(std::string_view ANom, std::string_view AEmail) {
  if (AEmail.empty() || EmailPresent(AEmail)) return false;
  FTable.emplace_back(ANom, AEmail);
  return true;
}

void TTableEmailDestinataires::Add(const TTableEmailDestinataires& ATable) {
  // A copy first: the table may be this one.
  const auto entrees = ATable.FTable;
  for (const auto& [nom, email] : entrees) AjouterElement(nom, email);
}

bool TTableEmailDestinataires::EmailPresent(std::string_view AEmail) const {
  return std::any_of(FTable.begin(), FTable.end(), [&](const auto& e) { return e.second == AEmail; });
}

std::string TTableEmailDestinataires::NomDeEmail(std::string_view AEmail) const {
  for (const auto& [nom, email] : FTable)
    if (email == AEmail) return nom;
  return {};
}

void TTableEmailDestinataires::LireProps(const TProprietes& AProp) {
  if (!AProp.ProprieteExiste(CleDestinataires)) return;
  const TProprietes* noeud = AProp.Get(CleDestinataires, static_cast<TProprietes*>(nullptr));
  if (!noeud) return;
  // The tree keeps its names sorted as text ("No10" before "No2"): the table order is the numbers' order.
  struct TEnfant {
    uint64_t Numero;
    int32_t Rang;
    const TProprietes* Noeud;
  };
  std::vector<TEnfant> enfants;
  for (int32_t i = 0; i < noeud->NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    noeud->GetPropNumero(i, nom, valeur);
    if (valeur.TypeProp != tvProprietes) continue;
    enfants.push_back({NumeroDe(nom), i, static_cast<TProprietes*>(valeur)});
  }
  std::stable_sort(enfants.begin(), enfants.end(),
                   [](const TEnfant& a, const TEnfant& b) { return a.Numero < b.Numero; });
  for (const TEnfant& e : enfants) {
    if (!e.Noeud) continue;
    AjouterElement(e.Noeud->Get("Nom", std::string()), e.Noeud->Get("Email", std::string()));
  }
}

void TTableEmailDestinataires::EcrireProps(TProprietes& AProp) const {
  if (!AProp.ProprieteExiste(CleDestinataires)) AProp.Affecter(CleDestinataires, std::make_unique<TProprietes>());
  TProprietes* noeud = AProp.Get(CleDestinataires, static_cast<TProprietes*>(nullptr));
  if (!noeud) {
    AProp.Affecter(CleDestinataires, std::make_unique<TProprietes>());
    noeud = AProp.Get(CleDestinataires, static_cast<TProprietes*>(nullptr));
  }
  noeud->Vider();
  for (size_t i = 0; i < FTable.size(); ++i) {
    const std::string no = "No" + std::to_string(i);
    noeud->Affecter(no, std::make_unique<TProprietes>());
    noeud->Affecter(Chemin(no, "Nom"), FTable[i].first);
    noeud->Affecter(Chemin(no, "Email"), FTable[i].second);
  }
}

// ---------------------------------------------------------------------------------------------------------------

std::string_view TOptionsEmailCommun::NomOrigine(TypeOrigineEnvoiMail AOrigine) {
  static constexpr std::string_view noms[NombreOrigines] = {"ListeEtudiant", "ListeEnseignant",  "FicheCours",
                                                            "ListeSalle",    "ListeIntervenant", "ListeAutre"};
  return noms[AOrigine];
}

TOptionsEmailCommun::TOptionsEmailCommun() : FListeDestinataire(std::make_unique<TTableEmailDestinataires>()) {}

void TOptionsEmailCommun::LireOptions(const TProprietes& AProps) {
  FListeDestinataire->LireProps(AProps);
  // The typed read: the current value when the key is missing, a value of another type raises.
  const auto lire = [&](const std::string& cle, auto& valeur) { valeur = AProps.Get(cle, valeur); };
  for (size_t i = 0; i < NombreOrigines; ++i) {
    const std::string origine = Chemin(CleContenu, NomOrigine(static_cast<TypeOrigineEnvoiMail>(i)));
    lire(Chemin(origine, "Objet"), FInfosMail[i].Objet);
    lire(Chemin(origine, "Contenu"), FInfosMail[i].Contenu);
  }
  lire(Chemin(CleContenu, "ObjetCoursSansInfos"), ObjetMailCoursSansInfos);
  lire(Chemin(CleContenu, "ContenuCoursSansInfos"), ContenuMailCoursSansInfos);
  lire(Chemin(CleContenu, "IdentCoursSansInfos"), IdentMailCoursSansInfos);
}

void TOptionsEmailCommun::EcrireOptions(TProprietes& AProps) const {
  FListeDestinataire->EcrireProps(AProps);
  AProps.Affecter(CleContenu, std::make_unique<TProprietes>());
  const auto origine = [&](TypeOrigineEnvoiMail o) {
    const std::string cle = Chemin(CleContenu, NomOrigine(o));
    AProps.Affecter(cle, std::make_unique<TProprietes>());
    AProps.Affecter(Chemin(cle, "Objet"), FInfosMail[o].Objet);
    AProps.Affecter(Chemin(cle, "Contenu"), FInfosMail[o].Contenu);
  };
  origine(OrigineListeEtudiant);
  origine(OrigineListeEnseignant);
  origine(OrigineFicheCours);
  AProps.Affecter(Chemin(CleContenu, "ObjetCoursSansInfos"), ObjetMailCoursSansInfos);
  AProps.Affecter(Chemin(CleContenu, "ContenuCoursSansInfos"), ContenuMailCoursSansInfos);
  AProps.Affecter(Chemin(CleContenu, "IdentCoursSansInfos"), IdentMailCoursSansInfos);
  origine(OrigineListeSalle);
  origine(OrigineListeIntervenant);
  origine(OrigineListeAutre);
}

}  // namespace korvo
