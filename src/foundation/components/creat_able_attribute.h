#pragma once

/// A marker for descriptions, as in `type.Mark(CreatAbleAttribute{})`. The framework itself gives it no meaning.
struct CreatAbleAttribute {};
