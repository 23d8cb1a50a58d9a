#include "CommunProduits/ConfigAdmin/EditeurAcl.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

TEditeurAcl::TDialogue& Dialogue() {
  static TEditeurAcl::TDialogue dialogue;
  return dialogue;
}

constexpr std::string_view PrefixeDefaut = "default:";

struct TLibererAcl {
  void operator()(void* p) const { acl_free(p); }
};
using TAcl = std::unique_ptr<std::remove_pointer_t<acl_t>, TLibererAcl>;
using TTexteAcl = std::unique_ptr<char, TLibererAcl>;

std::string ErreurSysteme() { return std::strerror(errno); }

// The access and default parts of a text, one entry a line (blank lines and comments left out).
void Separer(const std::string& texte, std::string& acces, std::string& defaut) {
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);) {
    ligne = Rogner(ligne);
    if (ligne.empty() || ligne.front() == '#') continue;
    if (ligne.rfind(PrefixeDefaut, 0) == 0)
      defaut += ligne.substr(PrefixeDefaut.size()) + "\n";
    else
      acces += ligne + "\n";
  }
}

TAcl Analyser(const std::string& texte, const std::string& original) {
  acl_t acl = acl_from_text(texte.c_str());
  if (!acl) throw EConvertError(Format(EditeurAcl_RS_AclInvalide, {original, ErreurSysteme()}));
  // A mask only where named entries need one (a list equivalent to the mode bits stays without).
  const bool masque = acl_equiv_mode(acl, nullptr) != 0;
  if ((masque && acl_calc_mask(&acl) != 0) || acl_valid(acl) != 0) {
    acl_free(acl);
    throw EConvertError(Format(EditeurAcl_RS_AclInvalide, {original, "entrées incohérentes"}));
  }
  return TAcl(acl);
}

std::string EnTexte(acl_t acl, const char* prefixe) {
  TTexteAcl texte(acl_to_any_text(acl, prefixe, '\n', 0));
  if (!texte) return {};
  std::string r = texte.get();
  if (!r.empty() && r.back() != '\n') r += '\n';
  return r;
}

}  // namespace

void TEditeurAcl::InstallerDialogue(TDialogue ADialogue) { Dialogue() = std::move(ADialogue); }

std::string TEditeurAcl::NormaliserAcl(const std::string& AAcl) {
  std::string acces, defaut;
  Separer(AAcl, acces, defaut);
  std::string r = EnTexte(Analyser(acces, AAcl).get(), nullptr);
  if (!defaut.empty()) r += EnTexte(Analyser(defaut, AAcl).get(), "default:");
  return r;
}

std::string TEditeurAcl::LireAcl(const fs::path& AChemin) {
  TAcl acces(acl_get_file(AChemin.c_str(), ACL_TYPE_ACCESS));
  if (!acces) throw EOSError(Format(EditeurAcl_RS_LectureImpossible, {AChemin.string(), ErreurSysteme()}));
  std::string r = EnTexte(acces.get(), nullptr);
  std::error_code e;
  if (fs::is_directory(AChemin, e)) {
    TAcl defaut(acl_get_file(AChemin.c_str(), ACL_TYPE_DEFAULT));
    if (!defaut) throw EOSError(Format(EditeurAcl_RS_LectureImpossible, {AChemin.string(), ErreurSysteme()}));
    if (acl_entries(defaut.get()) > 0) r += EnTexte(defaut.get(), "default:");
  }
  return r;
}

void TEditeurAcl::EcrireAcl(const fs::path& AChemin, const std::string& AAcl) {
  std::string acces, defaut;
  Separer(AAcl, acces, defaut);
  TAcl a = Analyser(acces, AAcl);
  std::error_code e;
  const bool dossier = fs::is_directory(AChemin, e);
  if (!defaut.empty() && !dossier)
    throw EConvertError(Format(EditeurAcl_RS_AclInvalide, {AAcl, "liste par défaut sur un fichier"}));
  TAcl d = defaut.empty() ? TAcl() : Analyser(defaut, AAcl);
  if (acl_set_file(AChemin.c_str(), ACL_TYPE_ACCESS, a.get()) != 0)
    throw EOSError(Format(EditeurAcl_RS_EcritureImpossible, {AChemin.string(), ErreurSysteme()}));
  if (dossier) {
    const int r = d ? acl_set_file(AChemin.c_str(), ACL_TYPE_DEFAULT, d.get()) : acl_delete_def_file(AChemin.c_str());
    if (r != 0) throw EOSError(Format(EditeurAcl_RS_EcritureImpossible, {AChemin.string(), ErreurSysteme()}));
  }
}

bool TEditeurAcl::Editer(TObjet* AFenetre, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                         std::string& AAcl) {
  return EditerTexte(AFenetre, ANomObjet, ADroits, AAcl, &TEditeurAcl::NormaliserAcl);
}

bool TEditeurAcl::EditerTexte(TObjet* AFenetre, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                              std::string& AAcl, const std::function<std::string(const std::string&)>& ANormaliser) {
  if (!Dialogue()) throw Exception(EditeurAcl_RS_AucunEditeur);
  std::string texte = AAcl;
  if (!Dialogue()(AFenetre, ANomObjet, ADroits, texte)) return false;
  texte = ANormaliser(texte);
  if (texte == AAcl) return false;
  AAcl = std::move(texte);
  return true;
}

bool TEditeurAcl::EditerChemin(TObjet* AFenetre, const fs::path& AChemin, const TypeDroitsEditablesAcl& ADroits) {
  std::string acl = LireAcl(AChemin);
  if (!Editer(AFenetre, AChemin.string(), ADroits, acl)) return false;
  EcrireAcl(AChemin, acl);
  return true;
}

}  // namespace korvo
