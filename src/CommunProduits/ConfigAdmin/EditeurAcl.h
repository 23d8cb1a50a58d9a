// TEditeurAcl: editing the POSIX access-control list of a file or folder as text (libacl's long text form, one
// entry a line; the default entries of a folder prefixed "default:", as getfacl shows them). The dialog that lets
// the administrator change the text is installed by the screens; without one, nothing is edited. Main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(EditeurAcl, AclInvalide, "La liste d'accès « %s » est invalide : %s");
KORVO_RS(EditeurAcl, LectureImpossible, "Impossible de lire les droits de « %s » : %s");
KORVO_RS(EditeurAcl, EcritureImpossible, "Impossible de modifier les droits de « %s » : %s");
KORVO_RS(EditeurAcl, AucunEditeur, "Aucun éditeur de droits n'est disponible.");

// A right that the editor offers (its name and permission letters, "rwx" form).
struct TypeDroitEditableAcl {
  std::string Nom;
  std::string Permissions;
};
using TypeDroitsEditablesAcl = std::vector<TypeDroitEditableAcl>;

class TEditeurAcl : public TObjetInterfacable {
  KORVO_CLASSE(TEditeurAcl, TObjetInterfacable)
 public:
  TEditeurAcl() : TObjetInterfacable(true) {}
  // The dialog: shows the object's name, the offered rights and the text, and answers true with the changed text
  // when validated, false on Cancel.
  using TDialogue = std::function<bool(TObjet* AFenetre, const std::string& ANomObjet,
                                       const TypeDroitsEditablesAcl& ADroits, std::string& AAcl)>;
  static void InstallerDialogue(TDialogue ADialogue);

  // Opens the dialog on AAcl; a validated text is checked (raises "La liste d'accès … est invalide" when libacl
  // refuses it) and put in AAcl, normalised. True when it differs from the given one; Cancel changes nothing.
  // Raises "Aucun éditeur de droits n'est disponible." when no dialog is installed.
  bool Editer(TObjet* AFenetre, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits, std::string& AAcl);
  // The same on a list of another form, checked and normalised by ANormaliser (which raises when it refuses it).
  bool EditerTexte(TObjet* AFenetre, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                   std::string& AAcl, const std::function<std::string(const std::string&)>& ANormaliser);
  // The same on a file's or folder's list, written back when changed (the default list only for a folder).
  bool EditerChemin(TObjet* AFenetre, const std::filesystem::path& AChemin, const TypeDroitsEditablesAcl& ADroits);

  // The list of a path as text (access entries, then the default ones prefixed "default:"); raises on failure.
  static std::string LireAcl(const std::filesystem::path& AChemin);
  // Sets both lists from such a text (an empty default part removes the default list); raises on failure.
  static void EcrireAcl(const std::filesystem::path& AChemin, const std::string& AAcl);
  // The text checked and normalised; raises "La liste d'accès … est invalide" when refused.
  static std::string NormaliserAcl(const std::string& AAcl);
};

}  // namespace korvo
