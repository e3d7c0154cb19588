#pragma once
// The steps of a page edited one after the other: the one loop of every dialogue that walks a
// page's field sequence.

#include <string_view>

struct FormsState;

struct StepsEdit {
  int Page = 0;
  int First = 1;                   // the first step edited
  int End = 2;                     // the step after the last one
  bool Overlay = false;            // the page laid over the one below
  std::string_view ExitKeys = {};  // the keys besides Enter that end an edit
  char BackKey = 0;                // an edit ended with it steps back; 0: none does
  int BackLimit = 1;               // the step back is taken above this step only
  bool ClearFirstValue = false;    // the value of field 1 emptied first (its length byte)
  bool TakeValues = true;          // the page record into the WorkRecord at the end
};

// Edits the steps First, First + 1, ... of the page until the step reaches End: each edit that
// ends with BackKey on a step above BackLimit goes back one step, any other ending goes on.
void EditSteps(FormsState& forms, const StepsEdit& edit);

// Steps 1..Last of an overlay page whose field sequence is loaded, each drawn with its values:
// an edit ended with BackKey above step 1 goes back one step, one ended with StopKey ends the
// walk, any other ending goes on until Last is done. The values stay in the ScreenDataRecord.
struct StepsWalk {
  int Page = 0;
  int Last = 2;
  std::string_view ExitKeys = {};  // the keys besides Enter that end an edit
  char BackKey = 0;                // 0: none steps back
  char StopKey = 0;                // 0: none ends the walk early
};
// Returns the last step shown. Leaves forms.CurrentStep as it was.
int WalkSteps(FormsState& forms, const StepsWalk& walk);

// Whether EditSteps first empties the value of field 1 (a string's length byte, a char).
enum class FirstValue { Keep, Clear };

// Steps first..last of the page one after the other, whatever key ends each (the edits end with
// the keys of forms.ExitKeys), then the ScreenDataRecord into the WorkRecord.
void EditSteps(FormsState& forms, int page, int first, int last, bool overlay,
               FirstValue firstValue = FirstValue::Keep);
